#pragma once

#include <map>
#include <string>
#include <vector>

namespace tilewyrm {

/// A ranked player together with what they did, by time. No screen fills or reads these.
struct RankInfo {
    std::string logo;
    std::string name;
    std::string score;
    std::string theme;
    std::map<float, std::string> operationList;
};

/// A whole board of them.
struct RankInfoList {
    std::vector<RankInfo> ranklist;
};

}  // namespace tilewyrm
