#include "framework/record/SaveFile.h"

#include <zlib.h>

#include "engine/core/Cbor.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "framework/record/DataManager.h"
#include "framework/record/InformationManager.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace fs = std::filesystem;
namespace {

constexpr char kTypeName[] = "PlayerData";
constexpr size_t kChecksumSize = 4;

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
        auto record = FromJson<PlayerData>((*save)["fields"], MissingFields::Reject);
        if (record.AttributesNums.size() != kAttributeCount) return std::nullopt;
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
    SetAside(InformationManager::SavePath() + Utility::txtSuffix);
    SaveLocally();
    return false;
}

bool Utility::SavaDataByBF(const std::string& fullPath, const PlayerData& record) {
    const std::string bytes = EncodeSave(record);
    try {
        try {
            WriteFileAtomically(fullPath, bytes);
        } catch (const Error&) {
            DeleteAdc3();  // the disk may be full
            WriteFileAtomically(fullPath, bytes);
        }
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error(error.what());
        return false;
    }
}

std::optional<PlayerData> Utility::LoadDataByBF(const std::string& fullPath) {
    const std::optional<std::string> bytes = ReadFile(fullPath);
    return bytes ? DecodeSave(*bytes) : std::nullopt;
}

bool Utility::UniversalSaveDataByBF(const std::string& path, const PlayerData& record) {
    return SavaDataByBF(path + txtSuffix, record);
}

std::optional<PlayerData> Utility::UniversalLoadDataByBF(const std::string& path) {
    std::optional<PlayerData> record = LoadDataByBF(path + txtSuffix);
    if (!record) return LoadDataByBF(path + bakSuffix);
    SavaDataByBF(path + bakSuffix, *record);
    return record;
}

void Utility::DeleteAdc3() {
    const fs::path cache = Device::DataFolder() / "adc3";
    if (fs::is_directory(cache)) fs::remove_all(cache);
}

}  // namespace tilewyrm
