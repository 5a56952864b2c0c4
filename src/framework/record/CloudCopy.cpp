#include "framework/record/CloudCopy.h"

#include <array>

#include "engine/core/Record.h"
#include "framework/record/RecordBounds.h"

namespace tilewyrm {
namespace {

/// Fields that the copy gained after copies were first uploaded. A copy without them is whole and takes their
/// defaults; every other field must be there.
constexpr std::array kLaterFields = {"heldGrantIds"};

}  // namespace

NetWorkPlayData ReadCloudCopy(const Json& stored) {
    auto copy = FromStoredJson<NetWorkPlayData>(stored, kLaterFields);
    ForgetImpossiblePeriods(copy);
    if (!IsWithinBounds(copy)) throw Error("the cloud copy holds a field beyond what play makes");
    return copy;
}

}  // namespace tilewyrm
