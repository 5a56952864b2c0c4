#include "framework/record/SaveFile.h"

#include <zlib.h>

#include <array>

#include "engine/core/Cbor.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "framework/record/DataManager.h"
#include "framework/record/InformationManager.h"
#include "framework/record/RecordBounds.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace fs = std::filesystem;
namespace {

constexpr char kTypeName[] = "PlayerData";
constexpr size_t kChecksumSize = 4;
/// Fields that the record gained after saves were first written. A save without them is whole and takes their
/// defaults; every other field must be there.
constexpr std::array kLaterFields = {"rankRewardPaidWeek", "keptGrants", "heldGrantIds", "endfreeTimeByDevice"};

std::string Checksum(std::string_view bytes) {
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16), static_cast<char>(crc >> 8),
            static_cast<char>(crc)};
}

/// Keeps an unreadable file, and any kept before it, for a rescue by hand.
void SetAside(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return;
    fs::path kept = file.string() + ".damaged";
    for (int number = 2; fs::exists(kept, error); ++number) kept = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, kept, error);
    if (error) {
        Log::Error(fmt::format("cannot set aside {}: {}", file.string(), error.message()));
    } else {
        Log::Warning(fmt::format("the save cannot be read and is kept as {}", kept.string()));
    }
}

}  // namespace

std::string EncodeSave(const PlayerData& record) {
    const std::string body = ToCbor(Json{{"type", kTypeName}, {"fields", ToJson(record)}});
    return body + Checksum(body);
}

std::optional<PlayerData> DecodeSave(std::string_view bytes) {
    if (bytes.size() < kChecksumSize) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - kChecksumSize);
    if (!bytes.ends_with(Checksum(body))) return std::nullopt;

    std::optional<Json> save = ParseCbor(body);
    if (!save || !save->is_object() || (*save)["type"] != kTypeName) return std::nullopt;
    try {
        auto record = FromStoredJson<PlayerData>((*save)["fields"], kLaterFields);
        if (record.AttributesNums.size() != kAttributeCount) return std::nullopt;
        if (!IsWithinBounds(record)) {
            Log::Warning("the save holds counts beyond what play makes, and they are held to the bounds");
            HoldWithinBounds(record);
        }
        return record;
    } catch (const Error&) {
        return std::nullopt;
    }
}

void SaveLocally() {
    Utility::UniversalSaveDataByBF(InformationManager::SavePath(), Player());
}

bool LoadOrCreateSave() {
    if (auto record = Utility::UniversalLoadDataByBF(InformationManager::SavePath())) {
        Player() = std::move(*record);
        return true;
    }
    // Neither file could be read. Both stay for a rescue by hand, since the new record would overwrite the backup at
    // the next start.
    SetAside(InformationManager::SavePath() + Utility::txtSuffix);
    SetAside(InformationManager::SavePath() + Utility::bakSuffix);
    SaveLocally();
    return false;
}

}  // namespace tilewyrm
