#include "arena/dragon/PartConfig.h"

namespace tilewyrm {
namespace {

/// A run of levels that each take the same number of attribute points.
struct Band {
    int lastLevel;
    int valuesPerLevel;
};

constexpr Band kBands[] = {{15, 10}, {20, 20}, {22, 30}, {23, 40}, {28, 50}, {30, 100}};

std::vector<Class_PartConfig> MakeRows() {
    std::vector<Class_PartConfig> rows;
    double level = 1;
    for (const Band& band : kBands) {
        for (; level <= band.lastLevel; ++level) {
            for (int i = 0; i < band.valuesPerLevel; ++i) rows.push_back({static_cast<double>(rows.size() + 1), level});
        }
    }
    return rows;
}

}  // namespace

const GeneratedTable<Class_PartConfig>& PartConfig::list() {
    static const GeneratedTable<Class_PartConfig> table(MakeRows(), &Class_PartConfig::id);
    return table;
}

}  // namespace tilewyrm
