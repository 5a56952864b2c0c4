#pragma once

#include "engine/core/JsonFwd.h"
#include "framework/record/NetWorkPlayData.h"

namespace tilewyrm {

/// Reads the cloud copy that the server holds, by the local save's rule: every field that the game has always written
/// must be there, within its bounds (RecordBounds.h). Throws an Error that names what is wrong, so that the login takes
/// the copy for a damaged one, loads it again and overwrites nothing. A week end or day that no server's time can make
/// is read as none, and the next server time gives it anew.
NetWorkPlayData ReadCloudCopy(const Json& stored);

}  // namespace tilewyrm
