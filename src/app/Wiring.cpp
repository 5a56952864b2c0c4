#include "app/Wiring.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/text/Translator.h"
#include "framework/Components.h"
#include "framework/record/DataManager.h"
#include "framework/text/LanguageType.h"
#include "framework/util/Utility.h"

namespace tilewyrm {
namespace {

void WireTranslator() {
    auto& translator = Translator::Instance();
    translator.lookup = [](int id) { return Utility::GetLanguage(id); };
    translator.language = []() -> std::string_view {
        const auto language = static_cast<DomainAbbreviation>(Player().curLanguage);
        return language == DomainAbbreviation::CN ? "cn" : language == DomainAbbreviation::TW ? "tw" : "en";
    };
}

}  // namespace

void RegisterComponents() {
    auto& registry = ComponentRegistry::Instance();
    RegisterFrameworkComponents(registry);
}

void WireFolders() {
    WireTranslator();
}

}  // namespace tilewyrm
