#include "server/client/Download.h"

#include <fstream>

#include "engine/core/Numbers.h"
#include "engine/net/HttpClient.h"
#include "server/Network.h"
#include "server/client/WebRequestCert.h"

namespace tilewyrm::OrbenoFW {
namespace {

namespace fs = std::filesystem;

constexpr int kWholeFile = 200;
constexpr int kPartialContent = 206;

HttpRequest RequestFor(HttpMethod method, const std::string& url) {
    return {.method = method, .url = url, .acceptCertificate = WebRequestCert::ValidateCertificate};
}

std::optional<int64_t> ContentLength(const HttpTransfer& transfer) {
    const auto length = ParseNumber<int64_t>(transfer.Header("Content-Length").value_or(""));
    return length && *length >= 0 ? length : std::nullopt;
}

/// A file on its way to `total` bytes. It writes at its own position rather than at the end, so that two downloads of
/// one file cannot double its bytes.
class PartialFile {
public:
    PartialFile(fs::path file, int64_t total) : path(std::move(file)), total(total) {
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::app).close();
        size = static_cast<int64_t>(fs::file_size(path));
        stream.open(path, std::ios::in | std::ios::out | std::ios::binary);
        if (size > total) StartAfresh();
    }

    int64_t Size() const { return size; }
    bool Complete() const { return size == total; }

    /// Whether the response's body belongs in the file: the whole of it anew, or exactly what follows its end.
    bool Accept(const HttpTransfer& response) {
        if (response.Status() == kWholeFile) {
            StartAfresh();
            return true;
        }
        const std::string range = response.Header("Content-Range").value_or("");
        return response.Status() == kPartialContent && range.starts_with(fmt::format("bytes {}-", size)) &&
               (range.ends_with(fmt::format("/{}", total)) || range.ends_with("/*"));
    }

    bool Write(const std::string& bytes) {
        if (std::ssize(bytes) > total - size) return false;
        if (!stream.seekp(size).write(bytes.data(), std::ssize(bytes)).flush()) return false;
        size += std::ssize(bytes);
        return true;
    }

private:
    void StartAfresh() {
        fs::resize_file(path, 0);
        size = 0;
    }

    fs::path path;
    std::fstream stream;
    int64_t total;
    int64_t size = 0;
};

}  // namespace

Routine Download(std::string url, fs::path path, std::function<void(int64_t, int64_t)> report) {
    const auto head = HttpClient::Instance().Send(RequestFor(HttpMethod::Head, url));
    co_await Until([&] { return head->Done(); });
    const auto total = head->Failed() ? std::nullopt : ContentLength(*head);
    if (!total) co_return;

    PartialFile file(std::move(path), *total);
    if (!file.Complete()) {
        HttpRequest request = RequestFor(HttpMethod::Get, url);
        request.range = fmt::format("{}-{}", file.Size(), *total);
        request.maxBodySize = *total;
        const auto get = HttpClient::Instance().Send(std::move(request));

        bool begun = false;
        do {
            co_await NextFrame();
            const std::string bytes = get->TakeBody();
            if (!begun && bytes.empty()) continue;
            begun = begun || file.Accept(*get);
            if (!begun || !file.Write(bytes) || file.Complete()) break;
            report(file.Size(), *total);
        } while (!get->Done() && !Network::instance().Pause);
        get->Cancel();
    }
    if (file.Complete()) report(*total, *total);
    co_return;
}

}  // namespace tilewyrm::OrbenoFW
