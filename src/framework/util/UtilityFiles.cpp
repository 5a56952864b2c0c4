/*
 * Writes and reads player records as files, with a backup beside the main one. The Universal pair
 * adds the suffixes and decides when the backup is used, and the BF pair handles a single file and
 * turns failures into false or no record.
 */
#include "engine/core/Device.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/record/PlayerData.h"
#include "framework/record/SaveFile.h"
#include "framework/util/Utility.h"

namespace tilewyrm {

namespace fs = std::filesystem;

bool Utility::SavaDataByBF(const std::string& fullPath, const PlayerData& record, std::string* failure) {
    const std::string bytes = EncodeSave(record);
    try {
        try {
            // A first failure is answered by freeing space and trying once more. If the clean-up
            // or the second write throws, the outer handler reports it.
            WriteFileAtomically(fullPath, bytes);
        } catch (const Error&) {
            DeleteAdc3();  // the disk may be full
            WriteFileAtomically(fullPath, bytes);
        }
        return true;
    } catch (const std::runtime_error& error) {
        if (failure) {
            *failure = error.what();
        } else {
            Log::Error(error.what());
        }
        return false;
    }
}

// The start-up reads through here, so whatever a damaged file does counts as no record, and the backup gets its turn.
std::optional<PlayerData> Utility::LoadDataByBF(const std::string& fullPath) {
    try {
        const std::optional<std::string> bytes = ReadFile(fullPath, kMaxSaveBytes);
        // A missing file gives no record without a log entry; only an exception is logged.
        return bytes ? DecodeSave(*bytes) : std::nullopt;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("cannot read {}: {}", fullPath, error.what()));
        return std::nullopt;
    }
}

bool Utility::UniversalSaveDataByBF(const std::string& path, const PlayerData& record, std::string* failure) {
    return SavaDataByBF(path + txtSuffix, record, failure);
}

std::optional<PlayerData> Utility::UniversalLoadDataByBF(const std::string& path) {
    std::optional<PlayerData> record = LoadDataByBF(path + txtSuffix);
    if (!record) return LoadDataByBF(path + bakSuffix);
    // The backup is renewed only from a record that has just decoded, so a damaged main file
    // cannot replace a good backup. A failure here is logged, and the loaded record is still
    // returned.
    SavaDataByBF(path + bakSuffix, *record);
    return record;
}

void Utility::DeleteAdc3() {
    const fs::path cache = Device::DataFolder() / "adc3";
    if (fs::is_directory(cache)) fs::remove_all(cache);
}

}  // namespace tilewyrm
