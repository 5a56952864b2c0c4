/*
 * Parses a small two-bone skeleton from JSON and checks poses, skins, mesh weights and the refusal
 * of faulty files; the last test draws a figure offscreen. An AnimationPlayer changes the skeleton
 * it was given, and the tests read the result back from that same skeleton through Hand and Glove.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/Figure.h"
#include "engine/window/Offscreen.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

// Lengths are doubled by the scale and the arm is turned by 90 degrees, so the hand stands at x =
// 10 * 2 = 20, y = 50 * 2 = 100. Only the default skin has "fist", and only the other two have
// "open". The fault test addresses entries by index, so their order matters.
constexpr char kArm[] = R"({
  "scale": 2,
  "bones": [{"name": "arm", "x": 10, "rotation": 90}, {"name": "hand", "parent": "arm", "x": 50}],
  "slots": [{"name": "glove", "bone": "hand", "attachment": "open"}],
  "skins": [
    {"name": "default", "attachments": [{"slot": "glove", "name": "fist", "sprite": "Image/Dress/plain"}]},
    {"name": "blue", "attachments": [{"slot": "glove", "name": "open", "sprite": "Image/Dress/P.9.10"}]},
    {"name": "woollen", "attachments": [{"slot": "glove", "name": "open", "sprite": "Image/Dress/P.9.11",
      "vertices": [{"u": 0.5, "v": 0.5, "weights": [{"bone": "arm", "weight": 0.5}, {"bone": "hand", "weight": 0.5}]}]}]}
  ],
  "animations": [
    {"name": "punch", "bones": [{"bone": "hand", "keys": [{"time": 0}, {"time": 1, "x": 20}]}],
     "slots": [{"slot": "glove", "keys": [{"time": 0.5, "attachment": "fist"}]}]},
    {"name": "rest"}
  ]})";

class SkeletonTest : public EngineTest {
protected:
    glm::ivec2 Hand() const { return glm::round(skeleton.BoneTransforms()[1].origin); }
    std::string Glove() const { return skeleton.slots[0].attachment->region.name; }

    Skeleton skeleton{std::make_shared<SkeletonData>(SkeletonData::Parse(Json::parse(kArm)))};
    // Declared after the skeleton it works on, since members are initialised in order of
    // declaration.
    AnimationPlayer player{skeleton};
};

TEST_F(SkeletonTest, AnAnimationMovesBonesAlongTheirParentsAndHoldsItsLastPose) {
    skeleton.SetSkin("blue");
    EXPECT_EQ(Hand(), glm::ivec2(20, 100));
    EXPECT_EQ(Glove(), "Image/Dress/P.9.10");

    player.Play(0, "punch", false);
    player.Update(0.5f);
    // Halfway between its keys the hand is 10 further out: (50 + 10) * 2 = 120. At the end it is
    // (50 + 20) * 2 = 140.
    EXPECT_EQ(Hand(), glm::ivec2(20, 120));
    EXPECT_EQ(Glove(), "Image/Dress/plain") << "the default skin fills in";
    player.Update(7);
    EXPECT_EQ(Hand(), glm::ivec2(20, 140));
    // An animation that does not loop leaves its track when it ends, yet the pose stays.
    EXPECT_EQ(player.Current(0), nullptr);
}

TEST_F(SkeletonTest, ALoopWrapsAndAnInterruptionRestoresTheSetupPose) {
    skeleton.SetSkin("blue");
    player.Play(0, "punch", true);
    player.Update(3.5f);
    // 3.5 s wraps to 0.5 s in the animation of one second.
    EXPECT_EQ(Hand(), glm::ivec2(20, 120));

    // "rest" has no keys at all, so whatever "punch" changed has to go back to the setup pose.
    player.Play(0, "rest", true);
    player.Update(1);
    EXPECT_EQ(Hand(), glm::ivec2(20, 100));
    EXPECT_EQ(Glove(), "Image/Dress/P.9.10");
    EXPECT_THROW(player.Play(0, "dance", false), Error);
    EXPECT_THROW(skeleton.SetSkin("green"), Error);
}

TEST_F(SkeletonTest, AMeshVertexFollowsItsBonesByWeight) {
    skeleton.SetSkin("woollen");
    skeleton.bones[1].x += 40;
    const auto& mesh = dynamic_cast<MeshAttachment&>(*skeleton.slots[0].attachment);
    // Half the vertex's weight is on the hand, so it goes half of the 40 that the hand moved: from
    // y = 100 to 120.
    EXPECT_EQ(glm::round(mesh.Positions(skeleton.BoneTransforms())[0]), Vec2(20, 120));
}

TEST_F(SkeletonTest, AFaultyFileIsRefusedWithTheReason) {
    const std::tuple<const char*, Json, const char*> faults[] = {
        {"/bones/0/parent", "hand", "no earlier bone \"hand\""},
        {"/slots/0/bone", "leg", "no bone \"leg\""},
        {"/skins/1/attachments/0/sprite", "Image/none", "Image/none"},
        {"/skins/2/attachments/0/triangles", {0, 0, 1}, "do not fit"},
        {"/animations/0/bones/0/keys/0/time", 2, "must run forward"},
    };
    for (const auto& [place, value, reason] : faults) {
        // Parsed afresh for every fault, so that each file has just one.
        Json file = Json::parse(kArm);
        file[Json::json_pointer(place)] = value;
        EXPECT_THAT([&] { SkeletonData::Parse(file); }, testing::ThrowsMessage<Error>(testing::HasSubstr(reason)));
    }
}

TEST_F(SkeletonTest, AFigureIsDrawnAgainOnlyWhenItsSkeletonChanges) {
    Offscreen screen({270, 480});
    Node& node = Layout::InstantiateText(R"({"FigureRenderer": {"skeleton": "Skeleton/DressForm", "skin": "loose"}})",
                                         "figure", Scene::Instance().Root());
    const Vec2 chest{0, 210};
    Frames(1);
    screen.Draw();
    EXPECT_GT(screen.ColorAt(chest).b, 0.7f) << "the shirt is cream";
    Frames(1);
    EXPECT_EQ(screen.Draw(), 0);

    // Written straight into the slot without telling the renderer, which has to notice the change
    // by itself in the next frame.
    node.Get<FigureRenderer>()->GetSkeleton()->FindSlot("chenshan")->attachment = nullptr;
    Frames(1);
    screen.Draw();
    EXPECT_LT(screen.ColorAt(chest).b, 0.5f) << "the form is wooden";
}

}  // namespace
}  // namespace tilewyrm
