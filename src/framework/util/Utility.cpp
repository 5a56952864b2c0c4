/*
 * Text lookups, random codes, sums and thin wrappers over node, device and file calls, with no
 * state kept between calls. GetLanguageWithNumber builds on the one-argument GetLanguage, which
 * takes the language from the player's record and hands on to the two-argument form, so a missing
 * table row ends as an empty text on each of these paths.
 */
#include "framework/util/Utility.h"

#include <numeric>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "framework/record/DataManager.h"
#include "framework/text/Language.h"
#include "framework/text/LanguageType.h"
#include "framework/util/TweenExt.h"

namespace tilewyrm {

std::string Utility::GetLanguage(double id) {
    return GetLanguage(id, Player().curLanguage);
}

std::string Utility::GetLanguage(double id, int currlanague) {
    const Class_Language* row = Language::list().Find(id);
    if (!row) return "";
    switch (static_cast<DomainAbbreviation>(currlanague)) {
        case DomainAbbreviation::CN: return row->CN;
        case DomainAbbreviation::TW: return row->TW;
        default: return row->EN;
    }
}

std::string Utility::GetLanguageWithNumber(double id, int64_t number) {
    constexpr std::string_view kPlaceholder = "$a";
    std::string text = GetLanguage(id);
    const size_t place = text.find(kPlaceholder);
    // Replaces the first placeholder alone; a text without one comes back unchanged and the number
    // is dropped.
    if (place != std::string::npos) text.replace(place, kPlaceholder.size(), std::to_string(number));
    return text;
}

std::string Utility::CreateRandomCode() {
    constexpr int kShortest = 8;
    constexpr int kLongest = 15;
    // The upper bound of the range is exclusive, hence the + 1 that lets a code reach 15
    // characters.
    std::string code(Random::Range(kShortest, kLongest + 1), ' ');
    for (char& character : code) character = str[Random::Range(0, static_cast<int>(str.size()))];
    return code;
}

int64_t Utility::GetSum(const std::vector<int64_t>& lst) {
    return std::accumulate(lst.begin(), lst.end(), int64_t{0});
}

Vec2 Utility::Clear_Pivot_Offset(const Node& rec) {
    // With pivot (0, 0) and size (100, 40) the offset is (50, 20); a pivot of (0.5, 0.5) gives
    // none.
    const Vec2 offset = (Vec2(0.5f) - rec.Pivot()) * rec.Size();
    return rec.Parent()->LocalToWorld().Apply(rec.LocalPosition() + offset);
}

void Utility::CleanChildren(Node& trf) {
    TweenExt::RemoveAllChild(trf);
}

bool Utility::IsConnectNetWork() {
    return Device::IsNetworkReachable();
}

std::string Utility::getImageByte(const std::string& imagePath) {
    if (auto bytes = ReadFile(imagePath)) return std::move(*bytes);
    throw Error("cannot read {}", imagePath);
}

}  // namespace tilewyrm
