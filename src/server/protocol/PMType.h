#pragma once

namespace tilewyrm::OrbenoFW {

/// The kinds of leaderboard that the server keeps.
enum class PMType {
    Pass = 1,
    PowerValue = 2,
    Jingji = 10001,
    Yuanzheng = 10002,
    GroupMatch = 20000,
    pk = 18999,
    level = 7999,
    dress = 6999,
};

}  // namespace tilewyrm::OrbenoFW
