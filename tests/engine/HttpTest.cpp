/*
 * Sends requests through the shared HttpClient to a scripted server, a file address and a TLS
 * server on the local machine. Send returns a shared transfer at once, Frames then lets the engine
 * do the work, and the tests read the outcome from the transfer. The endpoint test needs no
 * engine, so it is a plain TEST without the fixture.
 */
#include <httplib.h>

#include "engine/net/HttpClient.h"
#include "support/EngineTest.h"
#include "support/ScriptedServer.h"

namespace tilewyrm {
namespace {

using HttpTest = EngineTest;

std::shared_ptr<HttpTransfer> Send(HttpRequest request) {
    return HttpClient::Instance().Send(std::move(request));
}

TEST_F(HttpTest, LockstepFinishesEveryTransferInOrderWithinOneFrame) {
    ScriptedServer server;
    server.Play([](const auto& request) { return ScriptedServer::Http(200, request.page); });
    std::vector<std::shared_ptr<HttpTransfer>> transfers;
    for (int i = 0; i < 20; ++i) transfers.push_back(Send({.url = "http://any.example/" + std::to_string(i)}));
    Send({.url = "http://any.example/never"})->Cancel();
    EXPECT_FALSE(transfers[0]->Done());
    Frames(1);

    const auto requests = server.TakeRequests();
    ASSERT_EQ(requests.size(), transfers.size());
    // The server answers with the page that was asked for, so a body equal to the page at the same
    // index proves that the order was kept. The size check above shows that the cancelled request
    // never arrived.
    for (size_t i = 0; i < requests.size(); ++i) EXPECT_EQ(transfers[i]->TakeBody(), requests[i].page);
}

TEST_F(HttpTest, RefusesEndlessBodiesAndOtherProtocols) {
    ScriptedServer server;
    // One byte more than the limit of 100 below.
    server.Always(ScriptedServer::Http(200, std::string(101, 'x')));
    data.Write("private", "words");
    const auto tooLong = Send({.url = "http://any.example/", .maxBodySize = 100});
    const auto file = Send({.url = "file://" + (data.Path() / "private").string()});
    Frames(1);
    EXPECT_TRUE(tooLong->Failed());
    EXPECT_TRUE(file->Failed());
}

TEST_F(HttpTest, RefusesASelfSignedCertificateWhateverTheHookSays) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const uint8_t*>("any.example"), -1, -1, 0);
    // Issuer and subject are the same name, and the key signs its own certificate, which makes it
    // self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago until an hour ahead, so the dates give no ground for refusal.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer server(certificate.get(), key.get());
    HttpClient::Instance().ConnectTo({"127.0.0.1", server.bind_to_any_port("127.0.0.1")});
    const std::jthread serving([&] { server.listen_after_bind(); });
    const auto transfer = Send({.url = "https://any.example/", .acceptCertificate = [](auto) { return true; }});
    Frames(1);
    // Must come before the scope ends: the jthread joins in its destructor, and listen_after_bind
    // returns only once the server stops.
    server.stop();
    EXPECT_NE(transfer->ErrorText().find("certificate"), std::string::npos) << transfer->ErrorText();
}

TEST(EndpointTest, ReadsOnlyHostAndPort) {
    for (const char* text : {"localhost:0", "10.0.0.1:65535", "[::1]:80"}) {
        EXPECT_EQ(Endpoint::Parse(text).ToString(), text);
    }
    // 65536 is one above the highest port, which the list above accepts.
    for (const char* text : {"", "host", ":80", "host:", "host:65536", "host:-1", "host:80/"}) {
        EXPECT_THROW(Endpoint::Parse(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace tilewyrm
