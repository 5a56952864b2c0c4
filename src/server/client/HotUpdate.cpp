#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "server/client/Download.h"
#include "server/client/Reply.h"
#include "server/client/SafePath.h"
#include "server/host/Config.h"
#include "server/host/OrbFW.h"

namespace tilewyrm::OrbenoFW {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> DownloadPath(const fs::path& name) {
    auto file = SafePath(name);
    if (!file) Log::Warning(fmt::format("a download may not be stored as \"{}\"", name.string()));
    return file;
}

/// The length of a file, or -1 when it has none.
int64_t SizeOnDisk(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? -1 : static_cast<int64_t>(size);
}

std::optional<std::vector<Network::UpdateList>> ReadUpdateList(const Json& reply) {
    try {
        std::vector<Network::UpdateList> list;
        for (const Json& entry : Read<std::vector<Json>>(reply, "data")) {
            list.push_back({Read<int>(entry, "ver"), Read<std::string>(entry, "abname")});
            if (!DownloadPath(list.back().abname)) return std::nullopt;
        }
        return list;
    } catch (const Error&) {
        return std::nullopt;
    }
}

/// Downloads entry `index` of the list beside its place, puts it there once it is whole, and goes on with the walk.
void Fetch(const std::vector<Network::UpdateList>& list,
           const std::function<void(const Network::DownloadData&)>& callback, int index, const fs::path& file,
           const std::string& url) {
    const int count = static_cast<int>(list.size());
    const fs::path partial = file.string() + ".temp";
    const auto onProgress = [=](int64_t downloaded, int64_t total) {
        const bool finished = IsWholeDownload(downloaded, total);
        // A second update that runs alongside may have put the whole file in place already.
        if (finished && !IsWholeDownload(SizeOnDisk(file), total)) RenameBelow(SafeFolder(), partial, file);
        callback({index + 1, count, list[index].abname, downloaded, total});
        if (finished) Network::instance().DownloadUpdate(list, callback, index + 1);
    };
    // The partial file lies beside a file that passed the checks; one that a link stands for is made anew.
    Network::GetOrbFW().StartRoutine(Download(url, partial, onProgress));
}

}  // namespace

void Network::DownloadFile(const std::string& url, const fs::path& filePath,
                           std::function<void(int64_t, int64_t)> callBack) {
    if (const auto file = DownloadPath(filePath)) GetOrbFW().StartRoutine(Download(url, *file, std::move(callBack)));
}

void Network::CheckUpdate(const std::string& code, std::function<void(bool, std::vector<UpdateList>)> callback) {
    GetExcel(code, [callback = std::move(callback)](bool ok, const Json& reply) {
        const auto list = ok && HasCode(reply, ErrorCode::OK) ? ReadUpdateList(reply) : std::nullopt;
        if (callback) callback(list.has_value(), list.value_or(std::vector<UpdateList>()));
    });
}

void Network::DownloadUpdate(const std::vector<UpdateList>& list,
                             const std::function<void(const DownloadData&)>& callback, int index) {
    const int count = static_cast<int>(list.size());
    for (; index < count; ++index) {
        const auto file = DownloadPath(list.at(index).abname);
        if (!file) return;
        const std::string url = Config::staticUrl() + Url::EscapePath(file->filename().string());
        // A file missing or left empty is fetched at once.
        if (SizeOnDisk(*file) <= 0) {
            Fetch(list, callback, index, *file, url);
            return;
        }
        // A file that an earlier run left short, or that has since changed its length on the server, is fetched again;
        // one whose length the server does not tell, as when it cannot be reached, stays as it is.
        GetOrbFW().StartRoutine(AnnouncedSize(url, [=, this](std::optional<int64_t> total) {
            if (!total || IsWholeDownload(SizeOnDisk(*file), *total)) {
                DownloadUpdate(list, callback, index + 1);
            } else {
                Fetch(list, callback, index, *file, url);
            }
        }));
        return;
    }
    callback({.index = count, .FileCount = count, .ABName = list.empty() ? "" : list.back().abname});
}

}  // namespace tilewyrm::OrbenoFW
