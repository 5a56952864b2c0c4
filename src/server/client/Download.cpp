#include "server/client/Download.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "engine/net/HttpClient.h"
#include "server/Network.h"
#include "server/client/SafePath.h"
#include "server/client/WebRequestCert.h"

namespace tilewyrm::OrbenoFW {
namespace {

namespace fs = std::filesystem;

constexpr int kWholeFile = 200;
constexpr int kPartialContent = 206;

HttpRequest RequestFor(HttpMethod method, const std::string& url) {
    return {.method = method, .url = url, .acceptCertificate = WebRequestCert::ValidateCertificate};
}

/// An empty file is no download: it would count as done, and never be fetched again.
std::optional<int64_t> ContentLength(const HttpTransfer& transfer) {
    if (transfer.Failed()) return std::nullopt;
    const auto length = ParseNumber<int64_t>(transfer.Header("Content-Length").value_or(""));
    return length && *length > 0 ? length : std::nullopt;
}

/// A file on its way to `total` bytes. It writes at its own position rather than at the end, so that two downloads of
/// one file cannot double its bytes. It follows no link, since its name comes from outside.
class PartialFile {
public:
    PartialFile(const fs::path& path, int64_t total)
        : file(OpenBelow(SafeFolder(), path)), total(total), size(file.Size()) {
        if (size > total) StartAfresh();
    }

    int64_t Size() const { return size; }
    bool Complete() const { return IsWholeDownload(size, total); }

    /// Whether the response's body belongs in the file: the whole of it anew, or exactly what follows its end.
    bool Accept(const HttpTransfer& response) {
        if (response.Status() == kWholeFile) {
            // A file of another length, as when it changed since its size was asked, would be cut at the announced
            // length and taken for whole.
            const auto length = ParseNumber<int64_t>(response.Header("Content-Length").value_or(""));
            if (length && *length != total) return false;
            StartAfresh();
            return true;
        }
        const std::string range = response.Header("Content-Range").value_or("");
        const std::string first = fmt::format("bytes {}-", size);
        if (response.Status() != kPartialContent || !range.starts_with(first)) return false;
        const std::string_view rest = std::string_view(range).substr(first.size());
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos) return false;
        // A part that runs past the file's end belongs to a longer one, and would be cut at this one's length.
        const auto last = ParseNumber<int64_t>(rest.substr(0, slash));
        const std::string_view length = rest.substr(slash + 1);
        return last && *last >= size && *last < total && (length == "*" || length == fmt::format("{}", total));
    }

    bool Write(const std::string& bytes) {
        if (std::ssize(bytes) > total - size) return false;
        try {
            file.WriteAt(size, bytes);
        } catch (const Error&) {
            return false;
        }
        size += std::ssize(bytes);
        return true;
    }

private:
    void StartAfresh() {
        file.Resize(0);
        size = 0;
    }

    OpenFile file;
    int64_t total;
    int64_t size;
};

/// The partial file, or nothing when it cannot be opened safely.
std::optional<PartialFile> OpenPartial(const fs::path& path, int64_t total) {
    try {
        return std::make_optional<PartialFile>(path, total);
    } catch (const Error& error) {
        Log::Warning(error.what());
        return std::nullopt;
    }
}

}  // namespace

Routine Download(std::string url, fs::path path, std::function<void(int64_t, int64_t)> report) {
    const auto head = HttpClient::Instance().Send(RequestFor(HttpMethod::Head, url));
    co_await Until([&] { return head->Done(); });
    const auto total = ContentLength(*head);
    if (!total) co_return;

    auto partial = OpenPartial(path, *total);
    if (!partial) co_return;
    PartialFile& file = *partial;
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

Routine AnnouncedSize(std::string url, std::function<void(std::optional<int64_t>)> then) {
    const auto head = HttpClient::Instance().Send(RequestFor(HttpMethod::Head, url));
    co_await Until([&] { return head->Done(); });
    then(ContentLength(*head));
}

}  // namespace tilewyrm::OrbenoFW
