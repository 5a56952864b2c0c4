/*
 * Checks how text is split into clusters, matched with fonts, ordered, shaped, fitted into a box
 * and drawn. Most tests call LayOutText and inspect its runs, extent and flags; an empty box sets
 * no limit, so such a layout also gives the text's natural width. Where runs cannot tell enough,
 * the helpers rasterise the layout and look at its pixels, or compare clusters drawn with clusters
 * in the text. The font test swaps the theme and restarts the engine, and the last one goes
 * through a Text component.
 */
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8.h"
#include "engine/text/Clusters.h"
#include "engine/text/Fonts.h"
#include "engine/text/TextRaster.h"
#include "engine/text/Translator.h"
#include "support/StageTest.h"

namespace tilewyrm {
namespace {

using TextTest = StageTest;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Runs on one line share exactly the same y, so distinct values count the lines, however many runs
// a line has.
size_t LineCount(const TextLayout& layout) {
    std::set<float> baselines;
    for (const TextRun& run : layout.runs) baselines.insert(run.position.y);
    return baselines.size();
}

/// The columns, from the left, that hold ink in either picture, and the first in which the two differ.
struct Columns {
    // The start values lose to any real column under min and max. INT_MAX in firstDifference
    // therefore means that the pictures are equal.
    int firstInk = INT_MAX, lastInk = -1, firstDifference = INT_MAX;
};

// Both pictures must have the same size, because the bounds are taken from the first alone.
Columns CompareColumns(const SDL_Surface& one, const SDL_Surface& other) {
    Columns columns;
    for (int y = 0; y < SizeOf(one).y; ++y) {
        const auto a = PixelRow(one, y), b = PixelRow(other, y);
        for (int x = 0; x < static_cast<int>(a.size()); ++x) {
            // The top byte of a pixel is its alpha; after the OR it is nonzero if either picture
            // has ink here.
            if ((a[x] | b[x]) >> 24) columns.firstInk = std::min(columns.firstInk, x);
            if ((a[x] | b[x]) >> 24) columns.lastInk = std::max(columns.lastInk, x);
            if (a[x] != b[x]) columns.firstDifference = std::min(columns.firstDifference, x);
        }
    }
    return columns;
}

/// Leaves out the name's first cluster that shows: where it was drawn, and only there, the picture changes. Both are
/// drawn in one frame, from the left, so that everything that stays in its place looks the same.
bool IsFirstCharacterDrawnRightmost(const std::string& name) {
    const TextStyle style{.size = 100, .wrap = false, .align = {0, 0.5f}};
    const TextLayout whole = LayOutText(name, style, {});
    const std::u32string characters = DecodeUtf8(name);
    // Counts characters, not bytes, and skips leading blanks. The name must hold at least one
    // character that is not blank.
    const size_t shown = std::ranges::find_if_not(characters, IsBlank) - characters.begin();
    const std::vector<size_t> boundaries = ClusterBoundaries(characters);
    // The first boundary after the shown character ends its cluster. In "Wyrm" the boundaries are
    // 0 to 4 and the shown character is 0, so the rest starts at 1 and is "yrm".
    TextLayout rest =
        LayOutText(EncodeUtf8(characters.substr(*std::ranges::upper_bound(boundaries, shown))), style, {});
    // The rest is narrower; with its own extent it would be placed in a different frame, and
    // letters that kept their place would seem to have moved.
    rest.extent = whole.extent;
    const Pixels size = glm::round(InkBounds(whole, style).Size());
    const Color ink = Color::Rgb(0);
    const Columns columns =
        CompareColumns(*RasteriseText(whole, style, ink, size), *RasteriseText(rest, style, ink, size));
    // Without its first letter, "Wyrm" changes from the left edge on, as "yrm" moves up to it. A
    // name read from the right keeps its other letters at the left, so the first difference lies
    // beyond the middle of the ink.
    return columns.firstDifference > (columns.firstInk + columns.lastInk) / 2;
}

/// The clusters that a reader sees in a text, blanks left out.
std::multiset<std::string> SeenClusters(std::string_view text) {
    const std::u32string characters = DecodeUtf8(text);
    const std::vector<size_t> boundaries = ClusterBoundaries(characters);
    std::multiset<std::string> clusters;
    // The boundaries include both 0 and the end, so n boundaries enclose n - 1 clusters. Writing i
    // + 1 keeps the unsigned comparison right even for an empty list.
    for (size_t i = 0; i + 1 < boundaries.size(); ++i) {
        const auto cluster = std::u32string_view(characters).substr(boundaries[i], boundaries[i + 1] - boundaries[i]);
        if (!std::ranges::all_of(cluster, IsBlank)) clusters.insert(EncodeUtf8(cluster));
    }
    return clusters;
}

/// The clusters that a layout draws, its ellipsis left out. A run that began or ended inside a cluster of the text
/// shows here as a cluster that the text does not have.
std::multiset<std::string> DrawnClusters(const TextLayout& layout) {
    std::multiset<std::string> clusters;
    for (const TextRun& run : layout.runs) {
        if (run.text != "…") clusters.merge(SeenClusters(run.text));
    }
    return clusters;
}

bool DrawsNothing(const TextLayout& layout, const TextStyle& style) {
    // Without runs there is no ink to measure, so this returns before a picture is asked for.
    if (layout.runs.empty()) return true;
    const Surface picture = RasteriseText(layout, style, Color::Rgb(0), glm::round(InkBounds(layout, style).Size()));
    for (int y = 0; y < SizeOf(*picture).y; ++y) {
        if (std::ranges::any_of(PixelRow(*picture, y), [](uint32_t pixel) { return pixel >> 24 != 0; })) return false;
    }
    return true;
}

/// Every cluster is drawn whole, and only the text's own clusters are; nothing is a question mark, and something
/// shows. Cut to fit, the text keeps whole clusters.
void ExpectDrawnByItsClusters(const std::string& name, const TextStyle& style, const Rect& box) {
    const TextLayout layout = LayOutText(name, style, box);
    EXPECT_FALSE(layout.lacksGlyph);
    EXPECT_FALSE(DrawsNothing(layout, style));
    const std::multiset<std::string> seen = SeenClusters(name), drawn = DrawnClusters(layout);
    if (layout.cut) {
        // Includes needs sorted ranges, which multisets are. It also counts: a cluster may not be
        // drawn more often than the text has it.
        EXPECT_TRUE(std::ranges::includes(seen, drawn)) << "a cut splits a cluster";
    } else {
        EXPECT_EQ(drawn, seen);
    }
}

TEST_F(TextTest, ANameInAnyScriptIsDrawnInItsOwnLettersAndReadsItsOwnWay) {
    // Measured in the default style, the same in which the pictures are counted below, so the
    // widths can be compared.
    const float emoji = LayOutText("🐉", {}, {}).runs.at(0).width;
    const struct {
        std::string name;
        bool readsRightToLeft = false;
        /// Pictures as wide as one emoji each.
        int emoji = 0;
    } names[] = {
        {"Wyrm"},
        {"Δράκος"},
        {"Дракон"},
        {"تنين", true},
        {"דרקון", true},
        {"มังกร"},
        {"ड्रैगन"},
        {"ড্রাগন"},
        {"დრაკონი"},
        {"Վիշապ"},
        {"飞龍"},
        {"ドラゴン"},
        {"드래곤"},
        {"டிராகன்"},
        {"డ్రాగన్"},
        {"ಡ್ರ್ಯಾಗನ್"},
        {"ഡ്രാഗൺ"},
        {"ડ્રેગન"},
        {"ਡਰੈਗਨ"},
        {"ଡ୍ରାଗନ୍"},
        {"මකරා"},
        {"នាគ"},
        {"ມັງກອນ"},
        {"နဂါး"},
        {"ዘንዶ"},
        {"🐉🔥", false, 2},
        {"تنين Wyrm", true},
        // Emoji sequences: a toned thumb, flags of regional letters and of tags, a keycap, a joined family.
        {"👍🏽", false, 1},
        {"🇫🇷🇯🇵", false, 2},
        {"🏴\U000E0067\U000E0062\U000E0073\U000E0063\U000E0074\U000E007F Scot", false, 1},
        {"1\uFE0F\u20E3", false, 1},
        {"👨\u200D👩\u200D👧", false, 1},
        {"👍🏽 תנין", true, 1},
        // Marks typed apart from their letters, and stacked.
        {"Phu\u031Bo\u031Bng Tha\u0309o Nguye\u0302\u0303n Ma\u0323nh"},
        {"Z\u0335\u0321\u0322\u0349\u034Ea\u0334\u0355l\u0337g\u0338o"},
        // Scripts that only the device's own fonts cover.
        {"འབྲུག"},
        {"ᠯᠤᠤ"},
        {"ᏣᎳᎩ"},
        // Joiners, a non-joiner, a variation selector and tags, none of which is drawn itself.
        {"می\u200Cخواهم", true},
        {"क्\u200Dष"},
        {"飞\U000E0100龍"},
        {"Wyrm\u2060Wyrm"},
        {"\U000E0041Wyrm"},
    };
    for (const auto& expected : names) {
        SCOPED_TRACE(expected.name);
        // With minSize equal to size and no wrapping, the text can neither shrink nor break, so a
        // box that is too narrow leaves only cutting.
        const TextStyle style{.size = 40, .minSize = 40, .wrap = false};
        ExpectDrawnByItsClusters(expected.name, style, {});
        const float width = LayOutText(expected.name, style, {}).extent.Size().x;
        // Half the natural width, so the text does not fit and the cut is put to the test.
        ExpectDrawnByItsClusters(expected.name, style, Rect::Around(Vec2(0), {width / 2, 60}));
        EXPECT_EQ(IsFirstCharacterDrawnRightmost(expected.name), expected.readsRightToLeft);

        int pictures = 0;
        for (const TextRun& run : LayOutText(expected.name, {}, {}).runs) {
            // Every pictorial run counts as one picture. A family that fell apart into three
            // people, or a thumb beside its skin tone, would give too many runs or a run that is
            // too wide.
            if (!run.font->IsPictorial()) continue;
            ++pictures;
            EXPECT_NEAR(run.width, emoji, emoji / 100) << run.text;
        }
        EXPECT_EQ(pictures, expected.emoji);
    }
}

TEST_F(TextTest, ARandomWalkOverNamesOfClustersCutsAndLimitsThemOnlyBetweenClusters) {
    // Emoji sequences, marks, joiners, tags, invisible characters and letters of many scripts.
    const std::string pieces[] = {
        "a",
        "Wy",
        "e\u0301",
        "e\u0302\u0303",
        "Z\u0335\u0321\u0349",
        "👍🏽",
        "🇫🇷",
        "🏴\U000E0067\U000E0062\U000E0077\U000E006C\U000E0073\U000E007F",
        "1\uFE0F\u20E3",
        "👨\u200D👩\u200D👧",
        "🐉",
        "\u200D",
        "\u200C",
        "\u2060",
        "\U000E0041",
        "\uFE0F",
        "\U000E0100",
        "\u200F",
        "\u2066",
        "\u2069",
        " ",
        "تنين",
        "ی\u200Cخ",
        "דרקון",
        "क्\u200Dष",
        "ড্রা",
        "มั",
        "飞",
        "龍",
        "འབྲུག",
        "ᠯᠤᠤ",
        "ᏣᎳᎩ",
    };
    // The upper bound of Range is exclusive, so the size itself is never picked.
    const auto pick = [&](RandomSource& random) { return pieces[random.Range(0, int(std::size(pieces)))]; };
    // A fixed seed, so a failure comes back at the same step with the same name.
    RandomSource random(20270104);
    std::string name;
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
        // One move in four cuts the name to fewer clusters than it has, possibly none; the other
        // three append a piece. On an empty name that one move does nothing.
        const int move = random.Range(0, 4);
        if (move == 0 && !name.empty()) name = FirstClusters(name, random.Range(0, int(ClusterCount(name))));
        if (move != 0) name += pick(random);
        SCOPED_TRACE(fmt::format("step {}: {}", step, name));

        const std::u32string characters = DecodeUtf8(name);
        // Worked out anew from the whole name, as an appended mark or joiner may merge with the
        // cluster before it.
        const std::vector<size_t> boundaries = ClusterBoundaries(characters);
        // Runs from 0 up to the number of clusters, both included, as there is one boundary more
        // than clusters.
        const size_t limit = random.Range(0, int(boundaries.size()));
        const std::string limited = FirstClusters(name, limit);
        EXPECT_TRUE(name.starts_with(limited));
        EXPECT_EQ(DecodeUtf8(limited).size(), boundaries.at(limit)) << "a limit falls between two clusters";
        // A name made only of invisible characters has nothing to draw, while the check below
        // demands that something shows.
        if (ShowsNothing(name)) continue;

        const TextStyle style{.size = 40, .minSize = 20, .wrap = random.Range(0, 2) == 1};
        const float width = LayOutText(name, style, {}).extent.Size().x;
        // The box ranges from 40 wide to 40 more than the text needs, so steps cover texts that
        // fit as well as ones that must wrap, shrink or be cut.
        ExpectDrawnByItsClusters(name, style, Rect::Around(Vec2(0), {random.Range(40.f, width + 40), 50}));
    }
}

TEST_F(TextTest, ANonJoinerKeepsLettersApartThatWouldJoin) {
    const auto width = [](const std::string& text) { return LayOutText(text, {.size = 100}, {}).extent.Size().x; };
    // The two words differ only in the non-joiner. If it were dropped before shaping, the letters
    // would join and the widths would be equal.
    EXPECT_NE(width("می\u200Cخواهم"), width("میخواهم"));
}

TEST_F(TextTest, ANameThatMixesDirectionsIsInTheBidirectionalOrder) {
    const struct {
        std::string name;
        std::vector<std::string> leftToRight;
    } names[] = {
        {"تنين Wyrm", {"Wyrm", "تنين"}},
        {"Wyrm تنين", {"Wyrm", "تنين"}},
        {"דרקון 42", {"42", "דרקון"}},
        {"Wyrm \u202bדרקון 42\u202c", {"Wyrm", "42", "דרקון"}},
        {"Wyrm \u2067דרקון 42\u2069!", {"Wyrm", "42", "דרקון", "!"}},
    };
    for (const auto& expected : names) {
        SCOPED_TRACE(expected.name);
        std::vector<std::string> leftToRight;
        for (const TextRun& run : LayOutText(expected.name, {}, {}).runs) leftToRight.push_back(run.text);
        EXPECT_EQ(leftToRight, expected.leftToRight);
    }
}

TEST_F(TextTest, TheCaretStandsWhereTheReadingEnds) {
    for (const auto& [text, atTheLeft] : {std::pair("Wyrm", false), {"דרקון", true}, {"תנין דרקון", true}}) {
        SCOPED_TRACE(text);
        const TextLayout layout = LayOutText(text, {}, {});
        // The two Hebrew words make sure that the end belongs to the last word read, at the left
        // edge, and not to whatever stands rightmost.
        EXPECT_FLOAT_EQ(layout.end.x, atTheLeft ? layout.extent.min.x : layout.extent.max.x);
    }
}

TEST_F(TextTest, LettersThatJoinOrCombineAreShapedTogether) {
    const auto width = [](const std::string& text) { return LayOutText(text, {.size = 100}, {}).extent.Size().x; };
    // Shaped one by one, the letters would take their separate forms and the widths would simply
    // add up.
    EXPECT_LT(width("تنين"), width("ت") + width("ن") + width("ي") + width("ن")) << "Arabic letters join";
    EXPECT_LT(width("क्ष"), width("क्") + width("ष")) << "a Devanagari conjunct";
    EXPECT_LT(width("ক্ষ"), width("ক্") + width("ষ")) << "a Bengali conjunct";

    // A name that is cut to fit is cut letter by letter, and still drawn in whole words.
    const std::string name = "تنين الجبال العظيم الأحمر الكبير";
    const TextLayout cut =
        LayOutText(name, {.size = 40, .minSize = 40, .wrap = false}, Rect::Around(Vec2(0), {300, 60}));
    ASSERT_TRUE(cut.cut);
    // Four spaces make five words; with one run for each and one for the ellipsis, six is the
    // most. Runs split letter by letter would exceed that.
    EXPECT_LE(cut.runs.size(), std::ranges::count(name, ' ') + 2);
}

TEST_F(TextTest, WrapsThenShrinksThenCutsAndAlwaysStaysInItsBox) {
    // The cases go through the steps in order: wrap at size 40, then shrink towards 20, then cut.
    // The long German word shrinks rather than break, while thirty Ws have to break as well. At
    // most four lines fit into the height of 100, so six short lines lose two.
    const Rect box = Rect::Around(Vec2(0), {300, 100});
    const struct {
        std::string text;
        size_t lines;
        bool shrinks, cut;
    } cases[] = {
        {"Short", 1, false, false},
        {"Two lines of some words", 2, false, false},
        {"中文没有空格也可以换行", 2, false, false},
        {"Donaudampfschifffahrt", 1, true, false},
        {std::string(30, 'W'), 2, true, false},
        {std::string(100'000, 'W'), 4, true, true},
        {"a\nb\nc\nd\ne\nf", 4, true, true},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.text.substr(0, 40));
        const TextLayout layout = LayOutText(expected.text, {.size = 40, .minSize = 20}, box);
        EXPECT_EQ(LineCount(layout), expected.lines);
        EXPECT_EQ(layout.size < 40, expected.shrinks);
        EXPECT_EQ(layout.cut, expected.cut);
        // The intersection equals the extent only if no part of the extent lies outside the box.
        EXPECT_EQ(layout.extent.Intersection(box), layout.extent);
    }
}

TEST_F(TextTest, TagsCountOnlyWhereTheyAreTurnedOn) {
    const char* text = "a<color=#ff0000>b</color>";
    const TextLayout tagged = LayOutText(text, {.tags = true}, {});
    ASSERT_EQ(tagged.runs.size(), 2u);
    EXPECT_EQ(tagged.runs[1].color, Color::Rgb(0xff0000));
    // With tags off, the markup is ordinary text and stays in a single run.
    EXPECT_EQ(LayOutText(text, {}, {}).runs.at(0).text, text);
}

TEST_F(TextTest, FallsBackByCharacterAndOwnsUpToMissingGlyphs) {
    const TextLayout layout = LayOutText("A龙🐉", {}, {});
    ASSERT_EQ(layout.runs.size(), 3u);
    // A set drops equal fonts, so three entries mean that each character came from a font of its
    // own.
    EXPECT_EQ(std::set({layout.runs[0].font, layout.runs[1].font, layout.runs[2].font}).size(), 3u);
    EXPECT_FALSE(layout.lacksGlyph);
    EXPECT_TRUE(LayOutText("\u0378", {}, {}).lacksGlyph) << "unassigned";

    // No font has an emoji with a mark: the emoji is drawn, and the mark is owned up to, not shown as a question mark.
    const TextLayout marked = LayOutText("🐉\u0323", {}, {});
    EXPECT_TRUE(marked.lacksGlyph);
    ASSERT_EQ(marked.runs.size(), 1u);
    EXPECT_EQ(marked.runs[0].text, "🐉");
}

TEST_F(TextTest, AMissingFontIsNamedOnceAndLeavesItsCharactersToTheOthers) {
    const TempFolder resources;
    const auto useFonts = [&](std::string_view fonts) {
        // The doubled braces are format's way of writing single ones. File and folder must be in
        // place before Restart, so that the restarted engine finds this theme.
        resources.Write("UIPrefab/theme.json", fmt::format(R"({{"fonts": {}}})", fonts));
        config.resourceFolder = resources.Path();
        Restart();
    };
    useFonts(R"(["Nonesuch Sans", "Quicksand:bold"])");
    // Laid out twice, yet the log below must hold exactly one error.
    for (int i = 0; i < 2; ++i) {
        const TextLayout layout = LayOutText("Wyrm", {}, {});
        ASSERT_EQ(layout.runs.size(), 1u);
        EXPECT_FALSE(layout.lacksGlyph);
    }
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("UIPrefab/theme.json"), HasSubstr("Nonesuch Sans"))));

    // No usable font is left in this list, so layout cannot fall back and throws, naming the theme
    // file.
    useFonts(R"(["Nonesuch Sans"])");
    EXPECT_THAT([] { LayOutText("Wyrm", {}, {}); }, testing::ThrowsMessage<Error>(HasSubstr("UIPrefab/theme.json")));
    log.TakeErrors();
}

TEST_F(TextTest, ALayoutsWordsFollowTheLanguageUntilCodeSetsOthers) {
    std::string_view language = "en";
    // Reads the variable at each call, so assigning to it below switches the language.
    Translator::Instance().language = [&] { return language; };
    Text& text = *Build(R"({"Text": {"words": {"en": "Dragon", "cn": "龙", "tw": "龍"}}})").Get<Text>();
    EXPECT_EQ(text.GetText(), "Dragon");
    language = "tw";
    EXPECT_EQ(text.GetText(), "龍");

    // Starts with a word from the layout, but text set by code must outlast both the change of
    // language and the next frame.
    text.SetText("龙wyrm");
    language = "cn";
    Frames(1);
    EXPECT_EQ(text.GetText(), "龙wyrm");
}

}  // namespace
}  // namespace tilewyrm
