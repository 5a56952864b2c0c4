#pragma once

#include <boost/describe/class.hpp>
#include <vector>

namespace tilewyrm {

/// Where a slot lies under the board node, in design units.
struct SlotPosition {
    float x = 0;
    float y = 0;
    float z = 0;

    bool operator==(const SlotPosition&) const = default;
};
BOOST_DESCRIBE_STRUCT(SlotPosition, (), (x, y, z))

/// One slot of a board: a place for a tile, and the slots that lie on top of it.
struct CubeData {
    int id = 0;
    SlotPosition vc;
    int layer = 0;
    std::vector<int> ids;

    bool operator==(const CubeData&) const = default;
};
BOOST_DESCRIBE_STRUCT(CubeData, (), (id, vc, layer, ids))

/// The content of a level file. It says where tiles lie; their pictures are dealt when the board is built.
struct LevelData {
    int id = 0;
    int typeCount = 0;
    /// In drawing order: a later slot is drawn over an earlier one.
    std::vector<CubeData> lstCD;

    bool operator==(const LevelData&) const = default;
};
BOOST_DESCRIBE_STRUCT(LevelData, (), (id, typeCount, lstCD))

}  // namespace tilewyrm
