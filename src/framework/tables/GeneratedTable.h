#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/core/Error.h"

namespace tilewyrm {

/// The constant rows of one data sheet, found by key and walked in sheet order. A sheet is a struct of the sheet's
/// name whose `list()` holds one of these in a function-local static, so that it is filled on first use.
template <class Row, class Key = double>
class GeneratedTable {
public:
    GeneratedTable() = default;

    GeneratedTable(std::vector<Row> sheetRows, Key Row::*key) : rows(std::move(sheetRows)) {
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!indexByKey.emplace(rows[i].*key, i).second) throw Error("two rows have the key {}", rows[i].*key);
        }
    }

    /// Null when there is no such row.
    const Row* Find(const Key& key) const {
        const auto found = indexByKey.find(key);
        return found == indexByKey.end() ? nullptr : &rows[found->second];
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Throws when there is no such row.
    const Row& operator[](const Key& key) const {
        if (const Row* row = Find(key)) return *row;
        throw Error("no row has the key {}", key);
    }

    size_t size() const { return rows.size(); }
    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }

private:
    std::vector<Row> rows;
    std::map<Key, size_t> indexByKey;
};

}  // namespace tilewyrm
