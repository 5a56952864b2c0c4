#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"

namespace tilewyrm {
namespace {

constexpr int kWaitSliceMs = 20;

/// A frame that waits must not wait for ever on a request that has no time-out.
constexpr double kLockstepTimeoutSeconds = 30;

}  // namespace

HttpClient& HttpClient::Instance() {
    return Engine::Service<HttpClient>();
}

HttpClient::HttpClient()
    : lockstep(Engine::Config().lockstep),
      frameConnection(Engine::Current().transfers.Connect([this] { OnFrame(); })) {}

HttpClient::~HttpClient() {
    Engine::Current().transfers.Disconnect(frameConnection);
    for (const auto& transfer : running) transfer->Cancel();
    DropFinished();
    if (multi) curl_multi_cleanup(multi);
}

std::shared_ptr<HttpTransfer> HttpClient::Send(HttpRequest request) {
    if (lockstep && request.timeoutSeconds <= 0) request.timeoutSeconds = kLockstepTimeoutSeconds;
    return queued.emplace_back(std::make_shared<HttpTransfer>(std::move(request), connectTo));
}

void HttpClient::Drain(double maxSeconds) {
    const auto cancelUnlessPost = [](const auto& transfer) {
        if (transfer->request.method != HttpMethod::Post) transfer->Cancel();
    };
    std::ranges::for_each(queued, cancelUnlessPost);
    std::ranges::for_each(running, cancelUnlessPost);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(maxSeconds);
    for (Advance(); Busy() && std::chrono::steady_clock::now() < deadline; Advance()) AwaitActivity();
}

void HttpClient::OnFrame() {
    if (!Busy()) return;
    for (Advance(); lockstep && Busy(); Advance()) AwaitActivity();
}

void HttpClient::Advance() {
    if (!multi && queued.empty()) return;
    if (!multi) multi = curl_multi_init();
    while (!queued.empty() && (!lockstep || running.empty())) {
        curl_multi_add_handle(multi, running.emplace_back(std::move(queued.front()))->Handle());
        queued.pop_front();
    }
    DropFinished();  // Those that were cancelled.

    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        const CURLcode result = message->data.result;
        const auto transfer = std::ranges::find(running, message->easy_handle, &HttpTransfer::Handle);
        (*transfer)->Finish(result == CURLE_OK ? "" : curl_easy_strerror(result));
    }
    DropFinished();
}

void HttpClient::AwaitActivity() {
    if (!running.empty()) curl_multi_poll(multi, nullptr, 0, kWaitSliceMs, nullptr);
}

void HttpClient::DropFinished() {
    std::erase_if(running, [this](const auto& transfer) {
        if (transfer->Done()) curl_multi_remove_handle(multi, transfer->Handle());
        return transfer->Done();
    });
}

}  // namespace tilewyrm
