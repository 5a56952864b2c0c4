#include "catalogue/pieces/StyleScores.h"

#include <algorithm>

namespace tilewyrm::catalogue {
namespace {

/// The theme that each score column rates. Theme 100 has no column, so its pieces excel in nothing.
constexpr std::array kThemeOfScore = {1, 2, 3, 0, 7, 4, 5, 6};

struct ScoreLevel {
    double base = 0;
    double raised = 0;
};

/// By body part, then by grade from S to N. Levels that no piece needs are zero.
constexpr ScoreLevel kScoreLevels[kBodyPartCount][kGradeN] = {
    {{14, 23}, {11, 15}, {8, 12}, {5, 8}},       // makeup
    {{27, 45}, {21, 30}, {17, 24}, {11, 15}},    // sort
    {{14, 23}, {11, 15}, {8, 12}, {5, 8}},       // hairfront
    {{27, 45}, {21, 30}, {17, 24}, {11, 15}},    // face
    {{23, 38}, {18, 25}, {14, 20}, {9, 13}},     // neck
    {{}, {21, 30}, {17, 24}, {11, 15}},          // bag
    {{109, 180}, {84, 120}, {67, 96}, {}},       // coat
    {{91, 150}, {70, 100}, {56, 80}, {35, 50}},  // dress
    {{53, 75}, {35, 50}, {28, 40}, {18, 0}},     // shirt
    {{}, {35, 50}, {28, 40}, {18, 25}},          // skirt
    {{27, 45}, {21, 30}, {17, 24}, {11, 15}},    // shoes
    {{46, 75}, {35, 50}, {28, 40}, {18, 25}},    // trousers
    {{27, 45}, {21, 30}, {17, 24}, {11, 15}},    // socks
    {},                                          // body
    {{14, 23}, {11, 15}, {8, 12}, {5, 8}},       // hairbehind
    {{36, 60}, {28, 40}, {22, 32}, {14, 20}},    // wing
};

struct HandSetScores {
    std::string_view piece;
    StyleScores scores;
};

constexpr HandSetScores kHandSetScores[] = {
    {"P.8.1", {35, 35, 35, 35, 50, 91, 91, 35}},  {"S.26.2", {21, 21, 21, 21, 21, 21, 30, 21}},
    {"P.4.5", {17, 17, 17, 24, 17, 17, 17, 17}},  {"P.5.3", {17, 17, 17, 17, 20, 17, 17, 17}},
    {"P.15.7", {11, 15, 11, 11, 11, 11, 11, 11}},
};

}  // namespace

StyleScores ScoresByRule(BodyPart part, Grade grade, int theme) {
    const ScoreLevel& level = kScoreLevels[static_cast<int>(part) - 1][grade - kGradeS];
    StyleScores scores;
    std::ranges::transform(kThemeOfScore, scores.begin(),
                           [&](int rated) { return rated == theme ? level.raised : level.base; });
    return scores;
}

StyleScores ScoresOfPiece(std::string_view name, BodyPart part, Grade grade, int theme) {
    const auto* handSet = std::ranges::find(kHandSetScores, name, &HandSetScores::piece);
    return handSet != std::end(kHandSetScores) ? handSet->scores : ScoresByRule(part, grade, theme);
}

}  // namespace tilewyrm::catalogue
