#pragma once

#include <string>

#include "framework/tables/GeneratedTable.h"

namespace tilewyrm::catalogue {

/// The style scores with which a piece enters a PK.
struct Class_pkscore {
    std::string resourceid;
    double score1 = 0;
    double score2 = 0;
    double score3 = 0;
    double score4 = 0;
    double score5 = 0;
    double score6 = 0;
    double score7 = 0;
    double score8 = 0;
    double grade = 0;
    double theme = 0;
};

/// The PK scores of every piece, by its name.
struct pkscore {
    static const GeneratedTable<Class_pkscore, std::string>& list();
};

}  // namespace tilewyrm::catalogue
