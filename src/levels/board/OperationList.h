#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Geometry.h"

namespace tilewyrm {

/// One pick that an undo can take back.
struct OperationData {
    /// The slot of the picked tile.
    int OperationID = 0;
    /// Where that slot lay in the world.
    Vec2 OperationCurPos{0};
};

/// The undo stack of the level, newest entry last.
class OperationList {
public:
    static std::vector<OperationData>& listOperation() { return Engine::Service<OperationList>().operations; }

private:
    std::vector<OperationData> operations;
};

}  // namespace tilewyrm
