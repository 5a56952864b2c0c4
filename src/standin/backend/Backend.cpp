/*
 * Turns a request into a signed reply: the path and `act` pick a row of the route table, the
 * signature over the remaining values is checked, and the row's page runs inside a store
 * transaction. Refusals and failures travel as exceptions to Answer, which makes HTTP responses of
 * them. The first request opens the store, under the mutex that also covers each page's
 * transaction. Hashing a new password and the work that a page leaves for afterwards happen
 * outside that mutex.
 */
#include "standin/backend/Backend.h"

#include <algorithm>
#include <array>
#include <boost/algorithm/string/replace.hpp>
#include <optional>

#include "engine/codec/Digest.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "server/protocol/Signing.h"
#include "standin/backend/pages/Pages.h"

namespace tilewyrm::backend {
namespace {

namespace fs = std::filesystem;
namespace Signing = OrbenoFW::Signing;

constexpr int kInternalError = 500;
constexpr std::string_view kFilesPath = "/uploadfiles/";

struct Route {
    std::string_view path;
    // Empty for a page that is called without one, since Take gives an empty string for a missing
    // key.
    std::string_view act;
    Json (*page)(Visit&);
    /// The client unescapes the replies that it caches.
    bool escapesReply = false;
    /// Wants `Visit::newPassword`.
    bool hashesNewPassword = false;
    /// The code that answers a number out of the page's bounds, for a page that reads numbers besides "time".
    std::optional<int> refusal;
};

// Neither column is enough alone: "/zl.html" has four pages, and "login" stands under two paths.
// Each pair occurs once, so the order of the rows does not matter.
constexpr auto kRoutes = std::to_array<Route>({
    {.path = "/user.html", .act = "reg", .page = Register, .hashesNewPassword = true},
    {"/user.html", "login", Login},
    {"/servers.html", "serlist2", ServerList},
    {"/server.html", "login", EnterServer},
    {"/nickname.html", "setnickname", SetNickname},
    {.path = "/data.html", .act = "save4", .page = Save, .refusal = kSaveRefused},
    {"/data.html", "load3", Load},
    {.path = "/zl.html", .act = "uploadpm2", .page = UploadScore, .refusal = kBoardRefused},
    {.path = "/zl.html", .act = "getpm2", .page = CurrentBoard, .refusal = kBoardRefused},
    {.path = "/zl.html", .act = "getpmhist2", .page = PastBoard, .refusal = kBoardRefused},
    {.path = "/zl.html", .act = "getmatch", .page = Match, .refusal = kBoardRefused},
    {"/api/date.php", "", Date},
    {"/api/qerv.php", "log", RecordLog},
    {"/order.html", "add", AddOrder},
    {.path = "/servers.html",
     .act = "gameexcel",
     .page = Configuration,
     .escapesReply = true,
     .refusal = kNothingPublished},
    {.path = "/servers.html", .act = "huodong", .page = Events, .refusal = kNothingPublished},
    {"/api/qerv.php", "levelconfig", LevelConfiguration},
    {"/api/qerv.php", "verlist", Versions},
    {.path = "/api/mail.php", .act = "gonggao", .page = Notices, .refusal = kNothingPublished},
    {.path = "/api/mail.php", .act = "check", .page = Mail, .refusal = kNothingPublished},
    {"/api/gqm_card.php", "use3", RedeemGift},
});

const Route& FindRoute(std::string_view path, std::string_view act) {
    const auto* route =
        std::ranges::find_if(kRoutes, [&](const Route& each) { return each.path == path && each.act == act; });
    if (route == kRoutes.end()) throw Refusal(Refusal::kNotFound, "no such page");
    return *route;
}

// Removes the entry as well as reading it, which is how RunPage keeps unsigned values out of the
// signature check.
std::string Take(Form& form, const std::string& key) {
    auto entry = form.extract(key);
    return entry ? std::move(entry.mapped()) : std::string();
}

/// A '|' can only stand inside a JSON string. Written as an escape, no player's name can imitate the reply separator.
std::string ReplyText(const Json& reply) {
    return boost::replace_all_copy(reply.dump(), "|", "\\u007c");
}

}  // namespace

BackendOptions BackendOptions::For(const fs::path& resourceFolder, const fs::path& dataFolder) {
    const Settings keys(resourceFolder, dataFolder, "keys");
    return {.folder = dataFolder / "server",
            .defaultContent = resourceFolder / "server",
            .signingKey = keys.Text("signingKey"),
            .loginVersion = keys.Text("loginVersion")};
}

// `options` is declared before `random` in the class and so is filled first; the other way round,
// the seed would be read before it was set.
Backend::Backend(BackendOptions backendOptions) : options(std::move(backendOptions)), random(options.seed) {}

// Defined here because the header only forward-declares Store, and unique_ptr needs the whole type
// to delete it.
Backend::~Backend() = default;

Response Backend::Page(const Request& request) {
    return Answer([&] { return RunPage(request); });
}

Response Backend::File(const std::string& target) {
    return Answer([&] {
        const std::scoped_lock lock(mutex);
        if (!store) Open();
        std::optional<std::string> bytes;
        if (target.starts_with(kFilesPath)) {
            // The name is cut out before it is unescaped, so an escaped slash ends up inside the
            // name, and Content::File then finds no such file.
            bytes = Content(options.folder / "content").File(Url::Unescape(Url::FileName(target)));
        }
        if (!bytes) throw Refusal(Refusal::kNotFound, "no such file");
        return std::move(*bytes);
    });
}

Response Backend::Answer(const std::function<std::string()>& makeBody) {
    try {
        return {.body = makeBody()};
    } catch (const Refusal& refusal) {
        return {refusal.status, refusal.what()};
    } catch (const std::exception& error) {
        // The detail goes to the log only; the client gets a fixed text. A Refusal, in contrast,
        // is sent with its own words.
        Log::Warning(std::string("local server: ") + error.what());
        return {kInternalError, "the server could not do that"};
    }
}

// Call with the mutex held. `store` is set last, so if a step throws, the next request starts
// again from the top.
void Backend::Open() {
    // create_directories returns true only if it made the folder, so the permissions of an
    // existing one are left as they are.
    if (fs::create_directories(options.folder)) fs::permissions(options.folder, fs::perms::owner_all);
    Content(options.folder / "content").Install(options.defaultContent);
    store = std::make_unique<Store>(options.folder / "server.db");
}

std::string Backend::RunPage(const Request& request) {
    {
        const std::scoped_lock lock(mutex);
        if (!store) Open();
    }
    // A body of exactly 1048576 bytes still passes.
    if (request.body.size() > kMaxBodySize) throw Refusal(Refusal::kTooLarge, "the body is too large");
    const std::string_view target = request.target;
    const std::string_view path = target.substr(0, target.find('?'));
    // Without a '?' the path is the whole target, and one past its size would make substr throw.
    // For "/api/date.php", min(14, 13) gives 13 and an empty query.
    Form values = Url::DecodeForm(target.substr(std::min(path.size() + 1, target.size())));
    values.merge(Url::DecodeForm(request.body));

    // These three belong to the address and are not signed.
    const Route& route = FindRoute(path, Take(values, "act"));
    Take(values, "sip");
    const std::string signature = Take(values, "sign");
    // Has to follow the three Takes above, as the signature is computed over whatever is left in
    // `values`.
    if (!Digest::Equal(signature, Signing::RequestSignature(values, options.signingKey))) {
        throw Refusal(Refusal::kForbidden, "bad signature");
    }

    Parameters parameters(std::move(values));
    // Read before the parameters are moved into the visit, and outside the try below, so a bad
    // time never gets the route's refusal code.
    const int64_t time = parameters.Integer("time");
    std::optional<PasswordDigest> newPassword;
    // Done before the lock is taken, so other requests need not wait for the hash.
    if (route.hashesNewPassword) newPassword = HashNewPassword(parameters);

    Json reply;
    std::function<void(Json&)> afterwards;
    {
        const std::scoped_lock lock(mutex);
        Visit visit{.parameters = std::move(parameters),
                    .host = request.host,
                    .now = options.clock(),
                    .loginVersion = options.loginVersion,
                    .content = Content(options.folder / "content"),
                    .store = *store,
                    .random = random,
                    .newPassword = std::move(newPassword)};
        auto transaction = store->Begin();
        try {
            reply = route.page(visit);
            transaction.commit();
            // Taken only after the commit: a page that was rolled back leaves nothing to run. It
            // is moved out because the visit ends with this block, while the work runs once the
            // mutex is free.
            afterwards = std::move(visit.afterwards);
        } catch (const OutOfBounds&) {
            // The client would send an HTTP error again, so the page refuses with its code; the transaction is rolled
            // back, and whatever the page had begun to change is not stored.
            if (!route.refusal) throw;
            reply = Code(*route.refusal);
        }
    }
    // Gets the reply before it is turned into text, so what it changes there is still signed and
    // sent.
    if (afterwards) afterwards(reply);
    const std::string text = ReplyText(reply);
    // Escaping comes before signing, so the signature is made over the text in the form it is
    // sent.
    return Signing::SignReply(route.escapesReply ? Url::Escape(text) : text, time, options.signingKey);
}

}  // namespace tilewyrm::backend
