#include "dragon-art/DragonArt.h"

#include <fmt/format.h>

#include "arena/dragon/DragonAnatomy.h"
#include "dragon-art/Parts.h"

namespace tilewyrm::art {
namespace {

using Files = std::map<std::string, std::string>;
using Painter = void (*)(Canvas&, const Stage&);

/// A rig of one bone and one slot, both named after the part, with a skin for each level.
struct Rig {
    const char* part;
    Painter paint;
    int levelsPerRig;
    /// The tracks of its animation.
    const char* tracks;
};

/// Draws back, then strikes forward at the moment that the projectile leaves.
constexpr Rig kHand{"Hand", PaintHand, DragonAnatomy::kLevelsPerHandRig, R"("bones": [{"bone": "Hand", "keys": [
      {"time": 0}, {"time": 0.13, "rotation": -38, "x": -8},
      {"time": 0.25, "rotation": 52, "x": 26, "scaleX": 1.2, "scaleY": 1.2},
      {"time": 0.34, "rotation": 44, "x": 20, "scaleX": 1.12, "scaleY": 1.12}, {"time": 0.55}]}])"};

/// Two beats and a long rest, so that a looping wing is still for most of the time.
constexpr Rig kWings{"Wings", PaintWing, DragonAnatomy::kLevelsPerWingRig, R"("bones": [{"bone": "Wings", "keys": [
      {"time": 0}, {"time": 0.4}, {"time": 0.6, "rotation": -7, "scaleX": 0.9}, {"time": 0.82, "rotation": 9},
      {"time": 1.04, "rotation": -5, "scaleX": 0.92}, {"time": 1.26, "rotation": 5}, {"time": 1.5}, {"time": 4.5}]}])"};

constexpr Rig kEyes{"Eyes", PaintEyes, kMaxPartLevel, R"("bones": [{"bone": "Eyes", "keys": [
      {"time": 0}, {"time": 0.06, "scaleY": 0.6}, {"time": 0.061}, {"time": 0.179},
      {"time": 0.18, "scaleY": 0.6}, {"time": 0.25}]}],
    "slots": [{"slot": "Eyes", "keys": [{"time": 0.06, "attachment": "Closed"}, {"time": 0.18, "attachment": "Eyes"}]}])"};

Canvas Painted(Painter paint, int level) {
    Canvas canvas;
    paint(canvas, Stage(level));
    return canvas;
}

void AddSprites(Files& files, std::string_view part, Painter paint, Vec2 pivot) {
    for (int level = 1; level <= kMaxPartLevel; ++level) {
        const Canvas canvas = Painted(paint, level);
        files[fmt::format("Image/Dragon/{}/{}.svg", part, level)] = canvas.Svg(canvas.ExtentAround(pivot));
    }
}

/// Adds the picture as a sprite, and gives the skin that shows it with its origin on the bone.
std::string AddSkin(Files& files, const Rig& rig, const std::string& skin, std::string_view attachment,
                    const Canvas& canvas) {
    const std::string sprite = fmt::format("Image/Dragon/{}/{}", rig.part, skin);
    const Rect frame = canvas.Extent();
    files[sprite + ".svg"] = canvas.Svg(frame);
    return fmt::format(
        R"(    {{"name": "{}", "attachments": [{{"slot": "{}", "name": "{}", "sprite": "{}", "x": {}, "y": {}}}]}})",
        skin, rig.part, attachment, sprite, frame.Centre().x, frame.Centre().y);
}

void AddRigs(Files& files, const Rig& rig, const std::vector<std::string>& sharedSkins = {}) {
    for (int index = 0; index * rig.levelsPerRig < kMaxPartLevel; ++index) {
        std::vector<std::string> skins = sharedSkins;
        for (int level = index * rig.levelsPerRig + 1; level <= (index + 1) * rig.levelsPerRig; ++level) {
            skins.push_back(AddSkin(files, rig, std::to_string(level), rig.part, Painted(rig.paint, level)));
        }
        files[fmt::format("Skeleton/Dragon/{}{}.json", rig.part, index + 1)] = fmt::format(
            R"({{
  "bones": [{{"name": "{0}"}}],
  "slots": [{{"name": "{0}", "bone": "{0}", "attachment": "{0}"}}],
  "skins": [
{1}
  ],
  "animations": [{{
    "name": "animation",
    {2}
  }}]
}}
)",
            rig.part, fmt::join(skins, ",\n"), rig.tracks);
    }
}

}  // namespace

Files GenerateDragonArt() {
    Files files;
    AddSprites(files, "Body", PaintBody, DragonAnatomy::kBodyPivot);
    AddSprites(files, "Head", PaintHead, DragonAnatomy::kHeadPivot);
    AddSprites(files, "Horn", PaintHorn, DragonAnatomy::kHornPivot);
    AddRigs(files, kHand);
    AddRigs(files, kWings);

    Canvas closedEyes;
    PaintClosedEyes(closedEyes);
    AddRigs(files, kEyes, {AddSkin(files, kEyes, "default", "Closed", closedEyes)});
    return files;
}

}  // namespace tilewyrm::art
