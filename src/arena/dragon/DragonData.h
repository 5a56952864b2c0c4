#pragma once

#include <array>
#include <memory>
#include <string>

#include "framework/record/PlayerData.h"

namespace tilewyrm {

/// Places in an attribute list.
namespace Attribute {
enum Index : size_t { Attack, Defence, HitPoints, Agility, Luck };
}

/// Places in a list of part levels: each part is driven by the attribute in the same place.
namespace BodyPart {
enum Index : size_t { Horns, Hands, Body, Wings, Head };
}

constexpr int kMaxPartLevel = 30;
using PartLevels = std::array<int, kAttributeCount>;

/// The level of the part that an attribute value drives. Any value outside the table gives the highest.
int PartLevel(int64_t value);

/// The level of each part; those that a short list leaves out stay as in `levels`.
PartLevels PartLevelsOf(const AttributeList& attributes, PartLevels levels = {1, 1, 1, 1, 1});

/// An attribute list that several holders look at, so that each sees a change to it.
using SharedAttributes = std::shared_ptr<const AttributeList>;

/// Shares a list without owning it. It must outlive its use, as the lists of the DataManager do.
SharedAttributes Borrow(const AttributeList& attributes);

/// A dragon to show or to fight.
struct DragonData {
    DragonData() : DragonData("", AttributeList()) {}
    /// A dragon with a list of its own.
    DragonData(std::string name, AttributeList attributes);
    /// A dragon that follows another's list: `DragonData(Player().name, Borrow(Player().AttributesNums))`.
    DragonData(std::string name, SharedAttributes attributes);

    std::string name;
    /// Never null.
    SharedAttributes AttributesNums;
};

}  // namespace tilewyrm
