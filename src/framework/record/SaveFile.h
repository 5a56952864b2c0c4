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

// A save that fails is never taken for one that was made. The rule:
// - A change of the record that has not reached the local save stays due: every later save writes it, and so does
//   `SaveIfDue`, which the game calls every few seconds, until a write succeeds.
// - The log says why the first write of a run of failures failed, and when the save is written again.
// - The player is told once that progress cannot be saved until the device has room, and once when it can again.

/// Writes the live record to the local save alone; `GameManager::SavaData` also uploads it. False when it failed, and
/// the save is due.
bool SaveLocally();

/// The last write of the local save failed, so the record holds changes that the save lacks.
bool LocalSaveIsDue();

/// Writes the local save when it is due. True when nothing is due any more.
bool SaveIfDue();

enum class SaveNotice { None, CannotSave, SavedAgain };
/// What to tell the player about the local save now, each only once: that it cannot be written, or that it can again.
SaveNotice TakeSaveNotice();

/// Makes the local save, or else its backup, the live record. False for a new player, whose default record is saved.
bool LoadOrCreateSave();

}  // namespace tilewyrm
