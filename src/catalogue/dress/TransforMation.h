#pragma once

#include <string>
#include <vector>

namespace tilewyrm {

/// A dress entry, with its codes as the texts that `DressManager` takes.
struct TransforMationData {
    std::string id;
    std::string access;
    std::string grade;
    std::string theme;
};

/// Holds the list of dress entries for the whole run.
class TransforMation {
public:
    static TransforMation& Instance();
    static std::vector<TransforMationData>& listData() { return Instance().entries; }

private:
    std::vector<TransforMationData> entries;
};

}  // namespace tilewyrm
