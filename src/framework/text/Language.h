#pragma once

#include <string>

#include "framework/tables/GeneratedTable.h"

namespace tilewyrm {

/// One fixed text in every language. The screens read `CN`, `TW` and `EN`; the newer texts have only those.
struct Class_Language {
    double id = 0;
    std::string CN, TW, EN;
    std::string VN, ID, TH, IT, RU, DE, ES, PT, FR, JP, KR, TR;
};

/// The screens' fixed texts, by the ids of TextId.h. Read them through `Utility::GetLanguage`.
struct Language {
    static const GeneratedTable<Class_Language>& list();
};

}  // namespace tilewyrm
