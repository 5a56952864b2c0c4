#include "engine/graphics/PictureStore.h"

#include <SDL_surface.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Parallel.h"
#include "engine/graphics/Hash.h"

namespace tilewyrm::PictureStore {
namespace {

namespace fs = std::filesystem;

/// Changes whenever the layout of an entry or the rasteriser's output does.
constexpr uint32_t kVersion = 2;
constexpr char kMagic[4] = {'T', 'W', 'P', 'X'};
/// Each band of a picture parses its file anew, which for less than this would not pay.
constexpr int kLeastBandPixels = 60'000;

struct Header {
    char magic[4];
    uint32_t version;
    uint64_t key;
    int32_t width;
    int32_t height;
    uint64_t checksum;
};

fs::path Folder() {
    if (!Engine::IsRunning() || Engine::Config().dataFolder.empty()) return {};
    return fs::path(Engine::Config().dataFolder) / "pictures";
}

fs::path EntryFor(const fs::path& folder, uint64_t key) {
    return folder / fmt::format("{:016x}.px", key);
}

/// The bytes of a row of pixels; the file holds the rows one after the other.
char* RowBytes(const SDL_Surface& surface, int row) {
    return reinterpret_cast<char*>(PixelRow(surface, row).data());
}

std::streamsize RowLength(const SDL_Surface& surface) {
    return static_cast<std::streamsize>(PixelRow(surface, 0).size_bytes());
}

/// The rows of a picture are checked in bands of this many, so that the bands of an entry can be read on all cores.
constexpr int kBandRows = 128;

int BandCount(const SDL_Surface& surface) {
    return (surface.h + kBandRows - 1) / kBandRows;
}

// Four hashes of every fourth pixel run side by side, since the frame that first shows an entry waits for its check.
/// The check of the rows from `first` up to `end` of the surface, which are band `band` of the picture.
uint64_t ChecksumOfBand(const SDL_Surface& surface, int first, int end, int band) {
    constexpr size_t kLanes = 4;
    std::array<Hash, kLanes> lanes{Hash(kVersion, band, 0), Hash(kVersion, band, 1), Hash(kVersion, band, 2),
                                   Hash(kVersion, band, 3)};
    for (int row = first; row < end; ++row) {
        const std::span<const uint32_t> pixels = PixelRow(surface, row);
        size_t at = 0;
        for (; at + kLanes <= pixels.size(); at += kLanes) {
            for (size_t lane = 0; lane < kLanes; ++lane) lanes[lane].Add(pixels[at + lane]);
        }
        for (; at < pixels.size(); ++at) lanes[0].Add(pixels[at]);
    }
    Hash whole;
    for (const Hash& lane : lanes) whole.Add(lane.Value());
    return whole.Value();
}

uint64_t ChecksumOfBand(const SDL_Surface& surface, int band) {
    return ChecksumOfBand(surface, band * kBandRows, std::min(surface.h, (band + 1) * kBandRows), band);
}

uint64_t Combined(const std::vector<uint64_t>& bands) {
    Hash whole(kVersion);
    for (const uint64_t band : bands) whole.Add(band);
    return whole.Value();
}

/// Drops the entries used longest ago until the rest fit the bound.
void Bound(const fs::path& folder) {
    struct Entry {
        fs::path path;
        fs::file_time_type used;
        uintmax_t bytes;
    };
    std::vector<Entry> entries;
    uintmax_t total = 0;
    std::error_code error;
    for (const auto& each : fs::directory_iterator(folder, error)) {
        std::error_code unreadable;
        const Entry entry{each.path(), each.last_write_time(unreadable), each.file_size(unreadable)};
        if (unreadable) continue;
        entries.push_back(entry);
        total += entry.bytes;
    }
    std::ranges::sort(entries, {}, &Entry::used);
    for (const Entry& entry : entries) {
        if (total <= kMostBytes) break;
        if (fs::remove(entry.path, error)) total -= entry.bytes;
    }
}

/// Writes the entry of a picture whose rows `band` gives, `kBandRows` at a time from the top, each band as a surface
/// whose first row is the band's.
void Write(const fs::path& folder, uint64_t key, Pixels size, const std::function<Surface(int top)>& band) {
    Header header{.version = kVersion, .key = key, .width = size.x, .height = size.y};
    std::memcpy(header.magic, kMagic, sizeof kMagic);

    std::error_code error;
    fs::create_directories(folder, error);
    // Written aside and renamed, so that a reader finds a whole entry or none. A crash may leave a torn entry, which
    // its checksum gives away.
    static std::atomic<unsigned> written = 0;
    const fs::path aside = folder / fmt::format("{:016x}.{}-{}.part", key, getpid(), ++written);
    {
        std::ofstream file(aside, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        std::vector<uint64_t> bands;
        for (int top = 0; top < size.y; top += kBandRows) {
            const Surface rows = band(top);
            if (!rows || rows->w != size.x || rows->h < std::min(kBandRows, size.y - top)) {
                file.setstate(std::ios::failbit);
                break;
            }
            bands.push_back(ChecksumOfBand(*rows, 0, std::min(kBandRows, size.y - top), int(bands.size())));
            for (int row = 0; row < std::min(kBandRows, size.y - top); ++row) {
                file.write(RowBytes(*rows, row), RowLength(*rows));
            }
        }
        header.checksum = Combined(bands);
        file.seekp(0);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        if (!file.flush()) {
            file.close();
            fs::remove(aside, error);
            return;
        }
    }
    fs::rename(aside, EntryFor(folder, key), error);
    if (error) fs::remove(aside, error);
    Bound(folder);
}

void Write(const fs::path& folder, uint64_t key, const SDL_Surface& surface) {
    Write(folder, key, SizeOf(surface), [&](int top) {
        Surface rows = MakeSurface({surface.w, std::min(kBandRows, surface.h - top)});
        for (int row = 0; row < rows->h; ++row)
            std::ranges::copy(PixelRow(surface, top + row), PixelRow(*rows, row).begin());
        return rows;
    });
}

/// The header of the entry at `path`, when it is one of this version for that key and size.
std::optional<Header> HeaderOf(const fs::path& path, uint64_t key, Pixels size) {
    Header header{};
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(&header), sizeof header)) return {};
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kVersion || header.key != key ||
        Pixels(header.width, header.height) != size) {
        return {};
    }
    return header;
}

/// The entries under way. Each is written on a thread of its own, so that the frame that made the picture does not
/// wait for the disk; the engine ends only once they are all written.
class Writes {
public:
    Writes() = default;
    Writes(const Writes&) = delete;
    Writes& operator=(const Writes&) = delete;
    ~Writes() { Settle(); }

    void Add(std::function<void()> write) {
        const std::lock_guard hold(mutex);
        std::erase_if(underWay, [](const std::future<void>& done) {
            return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        // A finished write stays in the list until the next one comes, so it lets go of its copy of the picture
        // as soon as it is on the disk.
        underWay.push_back(std::async(std::launch::async, [write = std::move(write)]() mutable {
            Guarded(write);
            write = nullptr;
        }));
    }

    void Settle() {
        std::vector<std::future<void>> awaited;
        {
            const std::lock_guard hold(mutex);
            awaited.swap(underWay);
        }
        for (auto& write : awaited) write.wait();
    }

private:
    std::mutex mutex;
    std::vector<std::future<void>> underWay;
};

}  // namespace

bool IsWorthKeeping(Pixels size) {
    return BandsFor(size) > 1;
}

int BandsFor(Pixels size) {
    return std::max(1, std::min<int>({size.x * size.y / kLeastBandPixels, int(CoreCount()), size.y}));
}

Surface Find(uint64_t key, Pixels size) {
    const fs::path folder = Folder();
    if (folder.empty()) return {};
    const fs::path path = EntryFor(folder, key);
    std::error_code error;
    const std::optional<Header> header = HeaderOf(path, key, size);
    if (!header) return {};
    Surface surface = MakeSurface(size);
    const auto length = static_cast<uintmax_t>(RowLength(*surface)) * size.y;
    if (fs::file_size(path, error) != sizeof(Header) + length || error) return {};
    // The bands are read and checked on all cores, since the frame that first shows the picture waits for them.
    std::vector<uint64_t> bands(BandCount(*surface));
    std::atomic<bool> whole = true;
    InParallel(bands.size(), [&](size_t band) {
        std::ifstream file(path, std::ios::binary);
        const int top = int(band) * kBandRows, bottom = std::min(size.y, top + kBandRows);
        file.seekg(static_cast<std::streamoff>(sizeof(Header) + static_cast<uintmax_t>(RowLength(*surface)) * top));
        for (int row = top; row < bottom; ++row) {
            if (!file.read(RowBytes(*surface, row), RowLength(*surface))) whole = false;
        }
        bands[band] = ChecksumOfBand(*surface, int(band));
    });
    if (!whole || Combined(bands) != header->checksum) return {};
    fs::last_write_time(path, fs::file_time_type::clock::now(), error);
    return surface;
}

std::atomic<size_t> kept = 0;

size_t KeptCount() {
    return kept;
}

void Keep(uint64_t key, const SDL_Surface& surface) {
    ++kept;
    const fs::path folder = Folder();
    if (folder.empty()) return;
    // The caller goes on with its pixels, and may change them, so the writer has a copy of its own.
    std::shared_ptr<SDL_Surface> copy = MakeSurface(SizeOf(surface));
    CopyRows(surface, *copy, 0);
    Engine::Service<Writes>().Add([folder, key, copy] { Write(folder, key, *copy); });
}

bool Has(uint64_t key, Pixels size) {
    const fs::path folder = Folder();
    return !folder.empty() && HeaderOf(EntryFor(folder, key), key, size);
}

void KeepInBands(uint64_t key, Pixels size, const std::function<Surface(int top, int rows)>& band) {
    const fs::path folder = Folder();
    if (folder.empty()) return;
    Write(folder, key, size, [&](int top) { return band(top, std::min(kBandRows, size.y - top)); });
}

void Settle() {
    if (Engine::IsRunning()) Engine::Service<Writes>().Settle();
}

}  // namespace tilewyrm::PictureStore
