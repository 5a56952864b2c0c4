/*
 * Builds the fixed table of outfits from compact rows that give an outfit's number, texts, theme
 * and the body parts it covers. Outfit turns those part numbers into piece names and writes each
 * into its column through kPieceColumns. The table is made on the first call of list() and is
 * keyed by id.
 */
#include "catalogue/outfits/suits.h"

#include <fmt/format.h>

#include <array>

#include "catalogue/pieces/Piece.h"

namespace tilewyrm::catalogue {
namespace {

// Marks a body part for which the outfit has no piece.
constexpr std::string_view kNoPiece = "0.0.0";

/// The piece columns, in the order of the body parts' numbers.
constexpr std::array<std::string Class_suits::*, kBodyPartCount> kPieceColumns = {
    &Class_suits::makeup, &Class_suits::sort,  &Class_suits::hairfront,  &Class_suits::face,
    &Class_suits::neck,   &Class_suits::bag,   &Class_suits::coat,       &Class_suits::dress,
    &Class_suits::shirt,  &Class_suits::skirt, &Class_suits::shoes,      &Class_suits::trousers,
    &Class_suits::socks,  &Class_suits::body,  &Class_suits::hairbehind, &Class_suits::wing,
};

// Body parts are counted from 1. The outfit's name is derived from its id, so changing an id also
// renames the outfit and its pieces.
Class_suits Outfit(int id, int language, std::string_view title, std::string_view access, int theme,
                   std::initializer_list<int> bodyParts) {
    Class_suits outfit;
    outfit.id = id;
    outfit.name = fmt::format("S.{}", id);
    outfit.language = language;
    outfit.LanguageID = title;
    outfit.access = access;
    outfit.theme = theme;
    // Fills each column first, so that the parts not listed keep the marker. Outfit 19 lists part
    // 3 but not part 7: its hairfront becomes "S.19.3" and its coat stays "0.0.0".
    for (auto column : kPieceColumns) outfit.*column = kNoPiece;
    // Part 1 sits at index 0, hence the subtraction. A part of 0 or one beyond the columns makes
    // at() throw while the table is being built.
    for (int part : bodyParts) outfit.*kPieceColumns.at(part - 1) = fmt::format("{}.{}", outfit.name, part);
    return outfit;
}

// The rows do not follow their ids: 6 comes first and 24 last, and some numbers, such as 14 and
// 15, are not used. An outfit's position here therefore says nothing about its id.
std::vector<Class_suits> MakeRows() {
    return {
        Outfit(6, 78, "潮流鼓手", "29&182", 2, {1, 3, 4, 7, 8, 11, 13, 15}),
        Outfit(1, 73, "华丽圣诞裙", "30", 1, {2, 3, 4, 5, 7, 11, 13, 15}),
        Outfit(2, 74, "麋鹿小西装", "164", 1, {2, 3, 4, 5, 7, 9, 11, 12, 13, 15}),
        Outfit(3, 75, "礼物使者", "181", 1, {2, 3, 4, 7, 11, 12, 15}),
        Outfit(4, 76, "摇滚酷女孩", "30", 2, {1, 2, 3, 4, 5, 7, 8, 11, 13, 15, 16}),
        Outfit(5, 77, "电子歌姬", "181", 2, {1, 2, 3, 4, 7, 9, 11, 12, 15}),
        Outfit(7, 79, "活力女生", "181", 3, {2, 3, 4, 7, 11, 12, 13, 15}),
        Outfit(8, 80, "格裙校服", "164", 3, {2, 3, 4, 5, 6, 9, 10, 11, 13, 15}),
        Outfit(9, 81, "牛仔学霸", "181", 3, {1, 3, 4, 7, 9, 10, 11, 13, 15}),
        Outfit(10, 82, "星空晚礼服", "30", 0, {2, 3, 4, 7, 11, 13, 15, 16}),
        Outfit(16, 83, "华丽韩服", "30", 5, {2, 3, 7, 10, 11, 15}),
        Outfit(17, 84, "精致韩服", "181", 5, {2, 3, 4, 7, 10, 11, 15}),
        Outfit(18, 85, "普通韩服", "182", 5, {2, 3, 7, 10, 11, 13, 15}),
        Outfit(19, 0, "初始服装", "0", 100, {3, 4, 9, 11, 12, 15}),
        Outfit(11, 183, "黑金礼服", "181", 0, {3, 5, 8, 11, 13, 15}),
        Outfit(12, 184, "人鱼晚礼服", "164", 0, {3, 7, 8, 11, 15}),
        Outfit(13, 205, "蓝色午后", "206", 7, {2, 3, 4, 5, 7, 11, 13, 15}),
        Outfit(22, 204, "蝴蝶美人", "164", 4, {2, 3, 4, 7, 11, 15, 16}),
        Outfit(26, 203, "精致汉服", "30", 5, {2, 3, 4, 7, 8, 11, 13, 15, 16}),
        Outfit(24, 221, "兔子女仆", "181", 6, {2, 3, 4, 7, 11, 13, 15}),
    };
}

}  // namespace

const GeneratedTable<Class_suits>& suits::list() {
    static const GeneratedTable<Class_suits> table(MakeRows(), &Class_suits::id);
    return table;
}

}  // namespace tilewyrm::catalogue
