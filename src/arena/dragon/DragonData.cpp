/*
 * Turns attribute values into part levels through the PartConfig table, and builds dragons that
 * either own their attribute list or look at another's.
 */
#include "arena/dragon/DragonData.h"

#include <algorithm>

#include "arena/dragon/PartConfig.h"

namespace tilewyrm {

int PartLevel(int64_t value) {
    const Class_PartConfig* row = PartConfig::list().Find(static_cast<double>(value));
    return row ? static_cast<int>(row->lvId) : kMaxPartLevel;
}

PartLevels PartLevelsOf(const AttributeList& attributes, PartLevels levels) {
    // A list of three values sets the first three levels and leaves the rest; surplus values are
    // ignored.
    for (size_t i = 0; i < std::min(attributes.size(), levels.size()); ++i) levels[i] = PartLevel(attributes[i]);
    return levels;
}

SharedAttributes Borrow(const AttributeList& attributes) {
    // An empty owner with a live pointer: the result tests as non-null but never deletes the list.
    return {SharedAttributes(), &attributes};
}

DragonData::DragonData(std::string name, AttributeList attributes)
    : DragonData(std::move(name), std::make_shared<const AttributeList>(std::move(attributes))) {}

DragonData::DragonData(std::string name, SharedAttributes attributes)
    : name(std::move(name)), AttributesNums(std::move(attributes)) {}

}  // namespace tilewyrm
