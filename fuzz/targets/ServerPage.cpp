// The local server's pages. An input is a JSON object of parameters, which are signed and sent to its member "page"
// on top of those of a registered player.

#include <fmt/core.h>

#include "Harness.h"
#include "engine/codec/Digest.h"
#include "engine/core/Json.h"
#include "engine/net/Url.h"
#include "server/protocol/Signing.h"
#include "standin/backend/Backend.h"

namespace tilewyrm::fuzz {
namespace {

using namespace OrbenoFW::Signing;

// Plays one registered client against a server in the same process and fails on any reply with a
// status of 500 or more. Each input becomes a form, which Client fills up with its own parameters,
// signs and sends. The secrets in a reply are kept for the next request, so the client stays
// logged in from one input to the next, and the server keeps what earlier inputs did to it.
constexpr int kFirstServerError = 500;

class Client {
public:
    // Sent in this order because each request carries the secrets that the replies before it gave.
    // The empty forms are filled from the known parameters.
    Client() {
        Send("/user.html?act=reg", {});
        Send("/server.html?act=login", {});
        Send("/data.html?act=load3", {});
    }

    void Send(const std::string& page, Form form) {
        // Insert leaves existing keys alone, so a parameter of the input wins over the client's
        // own: a "mname" of "bob" replaces "ann".
        form.insert(known.begin(), known.end());
        // Signed after the merge, so that the signature covers the very form that is sent.
        const std::string target = page + "&sign=" + RequestSignature(form, options.signingKey);
        const auto [status, body] = server.Page({form["host"], target, Url::EncodeForm(form)});
        Require(status < kFirstServerError, "a bad request is refused, and never makes the server fail");

        // Without a separator, find gives npos and the whole body is parsed. A body that is no
        // JSON becomes a null value, which contains no key, so the known secrets stay.
        const Json reply = ParseJson(body.substr(0, body.find(kReplySeparator))).value_or(Json());
        for (const char* key : {"secret", "gamedata_pwd"}) {
            if (reply.contains(key)) known[key] = reply[key];
        }
    }

private:
    // The order of these members matters: the server is built from the options, and the known
    // parameters read the login version from them.
    backend::BackendOptions options = ServerSetup();
    backend::Backend server{options};
    Form known = {{"host", "s6.example"},
                  {"time", "1"},
                  {"mname", "ann"},
                  {"pass", "pw"},
                  {"lver", Digest::Md5(options.loginVersion)}};
};

}  // namespace

std::vector<std::string> Seeds() {
    // Only the members, without braces, since each request below puts its page in front of them.
    const std::string board =
        R"("sid": "s61", "pmtype": 18999, "country": "", "continent": "", "ceng": 5, "end": 345600,
        "count": 10, "start": 0, "needsum": 1, "ext1": "Ann", "ext2": "[1]", "icon": 1, "iconk": 0)";
    const std::pair<const char*, std::string> requests[] = {
        {"/user.html?act=reg", R"("mname": "bob", "pass": "pw")"},
        {"/user.html?act=login", R"("mname": "ann", "pass": "pw")"},
        {"/servers.html?act=serlist2", R"("time": 1)"},
        {"/server.html?act=login", R"("host": "s1.example", "mname": "bob")"},
        {"/nickname.html?act=setnickname", R"("uname": "ann", "nickname": "Ann")"},
        {"/data.html?act=save4", R"("gamedata_data": "AAAA", "gamedata_savever": 1)"},
        {"/data.html?act=load3", R"("mname": "ann")"},
        {"/zl.html?act=uploadpm2", board},
        {"/zl.html?act=getpm2", board},
        {"/zl.html?act=getpmhist2", board},
        {"/zl.html?act=getmatch", board},
        {"/api/date.php?", R"("time": 1)"},
        {"/api/qerv.php?act=log", R"("ver": "1", "log": "text")"},
        {"/api/qerv.php?act=levelconfig", R"("time": 1)"},
        {"/api/qerv.php?act=verlist", R"("time": 1)"},
        {"/order.html?act=add", R"("ext": "1||2||3||4||5||6||7||8||9")"},
        {"/servers.html?act=gameexcel", R"("code": "updatetest", "updtime": 0)"},
        {"/servers.html?act=huodong", R"("last": 0)"},
        {"/api/mail.php?act=gonggao", R"("lasttime": 0)"},
        {"/api/mail.php?act=check", R"("lasttime": 0, "userid": "s61")"},
        {"/api/gqm_card.php?act=use3", R"("code": "gift", "cid": 1, "mac": "ann", "userid": "s61")"},
    };
    std::vector<std::string> seeds;
    // Doubled braces stand for single ones, so the first seed reads {"page": "/user.html?act=reg",
    // "mname": "bob", "pass": "pw"}.
    for (const auto& [page, members] : requests) seeds.push_back(fmt::format(R"({{"page": "{}", {}}})", page, members));
    return seeds;
}

void Try(const std::string& input) {
    // Made at the first input, so that registering and logging in happen once and not for each
    // input.
    static Client client;
    const auto request = ParseJson(input);
    if (!request || !request->is_object()) return;
    Form form;
    // Unescaping lets a JSON text stand for any bytes.
    for (const auto& item : request->items()) {
        // The string "%FF" becomes the single byte 0xFF, which JSON text could not hold by itself.
        // Other values are sent as their JSON text, so 5 becomes "5".
        form[item.key()] =
            item.value().is_string() ? Url::Unescape(item.value().get<std::string>()) : JsonText(item.value());
    }
    // The page also stays in the form as a parameter. An input that names none is sent to an empty
    // page.
    client.Send(form["page"], form);
}

}  // namespace tilewyrm::fuzz
