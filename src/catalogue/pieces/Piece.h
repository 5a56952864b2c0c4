#pragma once

#include <string>
#include <string_view>

namespace tilewyrm::catalogue {

/// Where on the figure a piece is worn. Piece names carry these numbers.
enum class BodyPart {
    Makeup = 1,
    Sort,
    HairFront,
    Face,
    Neck,
    Bag,
    Coat,
    Dress,
    Shirt,
    Skirt,
    Shoes,
    Trousers,
    Socks,
    Body,
    HairBehind,
    Wing,
};
inline constexpr int kBodyPartCount = static_cast<int>(BodyPart::Wing);

/// The codes of the `access` column: where a piece is obtained.
enum Access { kClothingShop = 1, kPrizeWheel, kLevels, kPkShop, kWish, kStartingOutfit, kUnnamedSource };

/// The codes of the `grade` column, rarest first.
enum Grade { kGradeS = 1, kGradeA, kGradeB, kGradeN };

/// The `suit` of a row that belongs to no outfit.
inline constexpr std::string_view kNoOutfit = "0";

/// One wearable piece. Its name is "S.<outfit>.<body part>" in an outfit and "P.<body part>.<number>" when loose.
struct Piece {
    double id = 0;
    std::string resourceid;
    double access = 0;
    double grade = 0;
    double theme = 0;
    std::string suit;
    double score1 = 0;
    double score2 = 0;
    double score3 = 0;
    double score4 = 0;
    double score5 = 0;
    double score6 = 0;
    double score7 = 0;
    double score8 = 0;
};

}  // namespace tilewyrm::catalogue
