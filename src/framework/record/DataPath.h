#pragma once

/// Where sprites lie among the resources; a sprite's own name or number follows.
namespace tilewyrm::DataPath {

inline constexpr char ImgDragonEggPath[] = "Image/ImgDragonEgg/";
inline constexpr char AvatarPath[] = "Image/Avatar/Avatar";
inline constexpr char DragonPartPath[] = "Image/Dragon/";
inline constexpr char RankIconPath[] = "Image/ImgRanks/";
inline constexpr char PropIconPath[] = "Image/PropIcon/";

}  // namespace tilewyrm::DataPath
