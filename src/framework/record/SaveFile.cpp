#include "framework/record/SaveFile.h"

#include <zlib.h>

#include <array>
#include <cmath>
#include <limits>

#include "engine/core/Cbor.h"
#include "engine/core/Engine.h"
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
/// Fields that the record, or a record within it, gained after saves were first written. A save without them is whole
/// and takes their defaults; every other field must be there.
constexpr std::array kLaterFields = {
    "rankRewardPaidWeek",      "keptGrants",          "heldGrantIds",
    "keptGrants.unlimitedEnd", "endfreeTimeByDevice", "keptGrants.unlimitedEndByDevice",
    "keptGrants.unlimitedLeft"};

std::string Checksum(std::string_view bytes) {
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    return {static_cast<char>(crc >> 24), static_cast<char>(crc >> 16), static_cast<char>(crc >> 8),
            static_cast<char>(crc)};
}

/// A past game's arithmetic could leave a time that is infinite or not a number, which no field reads. Each becomes the
/// farthest number on its side that a field reads, or 0, so that the bounds hold it as they hold any other.
void MakeFinite(Json& fields) {
    if (!fields.is_object()) return;
    for (Json& field : fields) {
        if (!field.is_number_float() || std::isfinite(field.get<double>())) continue;
        const double number = field.get<double>();
        field = std::isnan(number) ? 0.0 : std::copysign(double{std::numeric_limits<float>::max()}, number);
    }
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

/// How the local save stands in this run.
struct SaveState {
    bool due = false;
    /// Whether the player has last been told that the save cannot be written.
    bool toldDue = false;
    /// Why the last write failed, as logged.
    std::string failure;
};

SaveState& State() {
    return Engine::Service<SaveState>();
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
        MakeFinite((*save)["fields"]);
        auto record = FromStoredJson<PlayerData>((*save)["fields"], kLaterFields);
        if (record.AttributesNums.size() != kAttributeCount) return std::nullopt;
        // A game that kept no end for a grant's unlimited lives gave them again in full; they end with the record's.
        for (KeptGrant& grant : record.keptGrants) {
            if (grant.reward.unlimitedHours > 0 && grant.unlimitedEnd == 0) {
                grant.unlimitedEnd = record.endfreeTime;
                grant.unlimitedEndByDevice = record.endfreeTimeByDevice;
            }
        }
        if (!IsWithinBounds(record)) {
            Log::Warning("the save holds fields beyond what play makes, and they are held to the bounds");
            HoldWithinBounds(record);
        }
        return record;
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool SaveLocally() {
    SaveState& state = State();
    std::string failure;
    if (Utility::UniversalSaveDataByBF(InformationManager::SavePath(), Player(), &failure)) {
        if (state.due) Log::Info("the local save is written again");
        state.due = false;
        state.failure.clear();
        return true;
    }
    // The same cause at every try says nothing new.
    if (failure != state.failure) Log::Error(failure);
    state.due = true;
    state.failure = std::move(failure);
    return false;
}

bool LocalSaveIsDue() {
    return State().due;
}

bool SaveIfDue() {
    return !State().due || SaveLocally();
}

SaveNotice TakeSaveNotice() {
    SaveState& state = State();
    if (state.due == state.toldDue) return SaveNotice::None;
    state.toldDue = state.due;
    return state.due ? SaveNotice::CannotSave : SaveNotice::SavedAgain;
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
