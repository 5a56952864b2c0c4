/*
 * Builds the dragon's pictures and skeleton files in memory, as a map from file name to content.
 * AddSprites paints a part once for each level and frames it around a fixed pivot. AddRigs splits
 * the levels of a moving part into groups: AddSkin stores the picture of each level and returns
 * its skin as JSON, and RigFile puts a group's skins together with the bones, slots and animation.
 * GenerateDragonArt runs both for the parts and returns the map.
 */
#include "dragon-art/DragonArt.h"

#include <fmt/format.h>

#include <boost/algorithm/string/join.hpp>

#include "arena/dragon/DragonAnatomy.h"
#include "dragon-art/Parts.h"

namespace tilewyrm::art {
namespace {

using Files = std::map<std::string, std::string>;
using Painter = void (*)(Canvas&, const Stage&);

/// A kind of rig, with a skin for each level.
struct Rig {
    // Serves as image folder, as start of the skeleton's file name and as name of the attachment
    // that the slots show at first.
    std::string part;
    Painter paint;
    // How many consecutive levels share one skeleton file.
    int levelsPerRig;
    /// The bones that show the part, each in a slot of the same name, and the keys that move them all.
    std::vector<std::string> limbs;
    // The bones, keys and slot tracks are JSON fragments without their outer brackets, which
    // RigFile pastes between its own. Empty slot tracks give an empty list.
    std::string bones;
    std::string keys;
    std::string slotTracks;
};

/// Draws back, then strikes forward at the moment that the projectile leaves.
Rig HandRig() {
    return {"Hand",
            PaintHand,
            DragonAnatomy::kLevelsPerHandRig,
            {"arm"},
            R"({"name": "arm"})",
            R"({"time": 0}, {"time": 0.13, "rotation": -38, "x": -8},
        {"time": 0.25, "rotation": 52, "x": 26, "scaleX": 1.2, "scaleY": 1.2},
        {"time": 0.34, "rotation": 44, "x": 20, "scaleX": 1.12, "scaleY": 1.12}, {"time": 0.55})"};
}

/// Two beats and a long rest, so that looping wings are still for most of the time.
Rig WingsRig() {
    // Both wings show the same picture. The flip sits on a parent of the far bone, so the same
    // keys turn the two wings in mirrored directions. The beats fill 1.5 to 2.6 of a cycle of 5.
    return {"Wings",
            PaintWing,
            DragonAnatomy::kLevelsPerWingRig,
            {"far", "near"},
            fmt::format(R"({{"name": "near", "x": -{0}}}, {{"name": "mirror", "x": {0}, "scaleX": -1}},
    {{"name": "far", "parent": "mirror"}})",
                        DragonAnatomy::kWingRoot),
            R"({"time": 1.5}, {"time": 1.7, "rotation": -7}, {"time": 1.92, "rotation": 9},
        {"time": 2.14, "rotation": -5}, {"time": 2.36, "rotation": 5}, {"time": 2.6}, {"time": 5})"};
}

Rig EyesRig() {
    // A blink: the eyes are squashed to 0.7, swapped for the closed ones at 0.05 and swapped back
    // at 0.17. Two keys share each of those times, so that the squash jumps at the swap and the
    // closed picture is shown unsquashed.
    return {
        "Eyes",
        PaintEyes,
        kMaxPartLevel,
        {"eyes"},
        R"({"name": "eyes"})",
        R"({"time": 0}, {"time": 0.05, "scaleY": 0.7}, {"time": 0.05}, {"time": 0.17},
        {"time": 0.17, "scaleY": 0.7}, {"time": 0.23})",
        R"({"slot": "eyes", "keys": [{"time": 0.05, "attachment": "Closed"}, {"time": 0.17, "attachment": "Eyes"}]})"};
}

/// One JSON object for each limb of the rig.
template <class Describe>
std::string ForEachLimb(const Rig& rig, Describe describe) {
    std::vector<std::string> objects;
    for (const std::string& limb : rig.limbs) objects.push_back(describe(limb));
    return boost::join(objects, ",\n      ");
}

Canvas Painted(Painter paint, int level) {
    // A fresh canvas for each level, so that neither bounds nor gradient numbers carry over.
    Canvas canvas;
    paint(canvas, Stage(level));
    return canvas;
}

void AddSprites(Files& files, std::string_view part, Painter paint, Vec2 pivot) {
    for (int level = 1; level <= kMaxPartLevel; ++level) {
        const Canvas canvas = Painted(paint, level);
        // The pivot sits at the same fraction of the picture at each level, however much the part
        // grows.
        files[fmt::format("Image/Dragon/{}/{}.svg", part, level)] = canvas.Svg(canvas.ExtentAround(pivot));
    }
}

/// Adds the picture as a sprite, and gives the skin that shows it with its origin on the bone.
std::string AddSkin(Files& files, const Rig& rig, const std::string& skin, std::string_view attachment,
                    const Canvas& canvas) {
    const std::string sprite = fmt::format("Image/Dragon/{}/{}", rig.part, skin);
    const Rect frame = canvas.Extent();
    files[sprite + ".svg"] = canvas.Svg(frame);
    const std::string attachments = ForEachLimb(rig, [&](const std::string& limb) {
        // The offset is the centre of the frame: a picture from -10 to 50 is moved by 20, which
        // puts the painter's 0 back on the bone.
        return fmt::format(R"({{"slot": "{}", "name": "{}", "sprite": "{}", "x": {}, "y": {}}})", limb, attachment,
                           sprite, frame.Centre().x, frame.Centre().y);
    });
    return fmt::format(R"(    {{"name": "{}", "attachments": [{}]}})", skin, attachments);
}

std::string RigFile(const Rig& rig, const std::vector<std::string>& skins) {
    const std::string slots = ForEachLimb(rig, [&](const std::string& limb) {
        // A slot takes the name of its bone, so each limb must also appear among the rig's bones.
        return fmt::format(R"({{"name": "{0}", "bone": "{0}", "attachment": "{1}"}})", limb, rig.part);
    });
    const std::string boneTracks = ForEachLimb(
        rig, [&](const std::string& limb) { return fmt::format(R"({{"bone": "{}", "keys": [{}]}})", limb, rig.keys); });
    // Doubled braces are the formatter's way to write a single one.
    return fmt::format(R"({{
  "bones": [{}],
  "slots": [{}],
  "skins": [
{}
  ],
  "animations": [{{
    "name": "animation",
    "bones": [{}],
    "slots": [{}]
  }}]
}}
)",
                       rig.bones, slots, boost::join(skins, ",\n"), boneTracks, rig.slotTracks);
}

void AddRigs(Files& files, const Rig& rig, const std::vector<std::string>& sharedSkins = {}) {
    // With 20 levels and 5 to a rig, file 2 would hold levels 6 to 10. The inner loop runs to the
    // end of its group, so kMaxPartLevel should be a multiple of levelsPerRig.
    for (int index = 0; index * rig.levelsPerRig < kMaxPartLevel; ++index) {
        std::vector<std::string> skins = sharedSkins;
        for (int level = index * rig.levelsPerRig + 1; level <= (index + 1) * rig.levelsPerRig; ++level) {
            // The attachment has the same name at each level, so changing the skin is enough to
            // change the picture.
            skins.push_back(AddSkin(files, rig, std::to_string(level), rig.part, Painted(rig.paint, level)));
        }
        files[fmt::format("Skeleton/Dragon/{}{}.json", rig.part, index + 1)] = RigFile(rig, skins);
    }
}

}  // namespace

Files GenerateDragonArt() {
    Files files;
    AddSprites(files, "Body", PaintBody, DragonAnatomy::kBodyPivot);
    AddSprites(files, "Head", PaintHead, DragonAnatomy::kHeadPivot);
    AddSprites(files, "Horn", PaintHorn, DragonAnatomy::kHornPivot);
    AddRigs(files, HandRig());
    AddRigs(files, WingsRig());

    Canvas closedEyes;
    PaintClosedEyes(closedEyes);
    // The closed eyes look the same at each level, so they go into one shared skin. The blink
    // finds "Closed" there and "Eyes" in the skin of the level.
    AddRigs(files, EyesRig(), {AddSkin(files, EyesRig(), "default", "Closed", closedEyes)});
    return files;
}

}  // namespace tilewyrm::art
