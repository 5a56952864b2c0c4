#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/record/PlayerData.h"

namespace tilewyrm {

/// No save comes near this: a record is some 1 KB, and even a name as large as the server takes keeps it below 2 MB.
/// A larger file is damage, as a broken file system may report any size.
inline constexpr size_t kMaxSaveBytes = size_t{16} << 20;

/// The bytes of a save file: the type's name and the named fields as CBOR, then the CRC-32 of that.
std::string EncodeSave(const PlayerData& record);

/// Gives a whole, sound record or nothing.
std::optional<PlayerData> DecodeSave(std::string_view bytes);

/// Writes the live record to the local save alone; `GameManager::SavaData` also uploads it.
void SaveLocally();

/// Makes the local save, or else its backup, the live record. False for a new player, whose default record is saved.
bool LoadOrCreateSave();

}  // namespace tilewyrm
