#pragma once

#include <string>

#include "framework/tables/GeneratedTable.h"

namespace tilewyrm::catalogue {

/// An outfit: a set of pieces designed to be worn together.
struct Class_suits {
    double id = 0;           ///< The outfit's number.
    std::string name;        ///< "S.<id>".
    double language = 0;     ///< The text id set aside for the title, which `Language` does not hold yet.
    std::string LanguageID;  ///< The title in Chinese.
    std::string access;      ///< The text ids that name the outfit's sources, joined by "&", or "0".
    double theme = 0;

    // The outfit's piece for each body part, or "0.0.0".
    std::string makeup;
    std::string sort;
    std::string hairfront;
    std::string face;
    std::string neck;
    std::string bag;
    std::string coat;
    std::string dress;
    std::string shirt;
    std::string skirt;
    std::string shoes;
    std::string trousers;
    std::string socks;
    std::string body;
    std::string hairbehind;
    std::string wing;
};

/// The outfits, by number.
struct suits {
    static const GeneratedTable<Class_suits>& list();
};

}  // namespace tilewyrm::catalogue
