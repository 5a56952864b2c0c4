/*
 * Checks the components and functions that put another picture on a figure's shirt slot. The
 * fixture builds one layout with three figures, "measured", "fromAtlas" and "fromSprite", each
 * dressed by its own component once frames run. Tests that call the functions directly run no
 * frames first, so they meet the slots as the layout left them: a region, a mesh and an empty
 * slot. Whatever cannot be done must return null, and the slot must stay as it was.
 */
#include <gmock/gmock.h>

#include "catalogue/Components.h"
#include "catalogue/extras/ChangeSkin.h"
#include "catalogue/extras/SkeletonChangeDress.h"
#include "catalogue/extras/TestData.h"
#include "catalogue/extras/TestSoine.h"
#include "engine/core/Record.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace tilewyrm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SlotDressingTest : public EngineTest {
protected:
    SlotDressingTest() {
        // The components must be registered before the layout that names them is built.
        RegisterCatalogueComponents(ComponentRegistry::Instance());
        forms = &Layout::Instantiate("UIPrefab/Gallery/DressForms", Scene::Instance().Root());
    }

    Skeleton& Form(const char* name) const { return *forms->Bind<FigureRenderer>(name)->GetSkeleton(); }
    Slot* Shirt(const char* form) const { return Form(form).FindSlot(kShirtSlot); }
    template <class Kind>
    Kind& Worn(const char* form) const {
        // The slot must hold an attachment when this is called. One of another kind throws
        // std::bad_cast, which fails the test.
        return dynamic_cast<Kind&>(*Shirt(form)->attachment);
    }

    // Points into the scene; the fixture does not own it.
    Node* forms;
    const Sprite red = Sprite::Load("Image/Dress/P.9.11");
};

TEST_F(SlotDressingTest, EachComponentDressesItsFigureAtTheStart) {
    // Taken before any frame runs, because the component replaces the attachment when it starts.
    const auto shape = Worn<MeshAttachment>("fromAtlas").shape;
    Advance(0.5);
    EXPECT_EQ(Worn<RegionAttachment>("measured").region.name, "Image/Dress/plain");
    EXPECT_EQ(Worn<MeshAttachment>("fromAtlas").region.name, "P.9.10");
    EXPECT_EQ(Worn<MeshAttachment>("fromAtlas").shape, shape) << "the mesh is linked to the old one";
    EXPECT_EQ(Worn<RegionAttachment>("fromSprite").pose.scaleY, 0.01f);
    EXPECT_NE(Worn<RegionAttachment>("fromSprite").region.Texture(), red) << "it shows a clone";

    // With the slot emptied first, the attachment found afterwards can only have come from
    // IsCanPlay() and not from the start.
    Shirt("fromAtlas")->attachment = nullptr;
    forms->Bind<SkeletonChangeDress>("fromAtlas")->IsCanPlay();
    EXPECT_EQ(Worn<RegionAttachment>("fromAtlas").name, "P.9.10");
}

TEST_F(SlotDressingTest, ASpriteIsMeasuredAgainstTheShirtOrPutInANamedSlot) {
    const auto fitted =
        ToAttMent::AttachSprite(Form("measured"), "form", red, {}, forms->Bind<AnimatedFigure>("measured"));
    EXPECT_EQ(fitted->pose.y, 4);

    // The slot must hold the returned attachment itself, with the sprite's own texture, and the 30
    // passed in must end up as its rotation.
    const auto attached = ReaAtt::ReplaceAttachmentFromSprite(Form("measured"), "form", red, {}, false, 30);
    EXPECT_EQ(Form("measured").FindSlot("form")->attachment, attached);
    EXPECT_EQ(attached->region.Texture(), red);
    EXPECT_EQ(attached->pose.rotation, 30);
}

TEST_F(SlotDressingTest, RetexturingTakesOnlyItsOwnKindAndTouchesNoOtherFigure) {
    EXPECT_FALSE(ChangeSkin::CreateMeshAttachmentByTexture(Shirt("measured"), red));
    EXPECT_FALSE(ChangeSkin::CreateRegionAttachmentByTexture(Shirt("fromAtlas"), red));
    EXPECT_FALSE(TestSoine::CreateRegionAttachmentByTexture(Shirt("fromSprite"), red));
    EXPECT_FALSE(TestSoine::CreateRegionAttachmentByTexture(Shirt("measured"), {}));
    EXPECT_FALSE(TestSoine::CreateMeshAttachmentByTexture(nullptr, red));
    EXPECT_FALSE(log.Contains("??"));

    const auto material = ChangeSkin::CreateRegionAttachmentByTexture(Shirt("measured"), red);
    EXPECT_EQ(Worn<RegionAttachment>("measured").region.page.material, material);
    EXPECT_TRUE(log.Contains("??"));
    EXPECT_EQ(TestSoine::CreateMeshAttachmentByTexture(Shirt("fromAtlas"), red)->mainTexture, red);
    EXPECT_EQ(Worn<MeshAttachment>("fromAtlas").UVs().at(2), Vec2(1, 0.5f));

    // This figure is given its skin only after the others were retextured. It must still get the
    // plain picture, which shows that the change to "measured" did not reach attachment data that
    // figures have in common.
    Form("fromSprite").SetSkin("starched");
    EXPECT_EQ(Worn<RegionAttachment>("fromSprite").region.name, "Image/Dress/plain");
}

TEST_F(SlotDressingTest, WhatIsMissingIsLoggedAndNothingChanges) {
    const auto before = Shirt("fromAtlas")->attachment;
    // The inputs are broken before the first frame, since the components read them when they
    // start.
    forms->Bind<SkeletonChangeDress>("fromAtlas")->assetAtlas = {"Image/Icon"};
    forms->Bind<TestSoine>("fromSprite")->sp = {};
    Shirt("measured")->attachment = nullptr;
    // This node has all three components but no figure, which accounts for the three equal errors
    // expected below.
    Layout::InstantiateText(R"({"ChangeSkin": {}, "SkeletonChangeDress": {}, "TestSoine": {}})", "bare", *forms);
    Frames(2);
    EXPECT_FALSE(ReaAtt::ReplaceAttachmentFromSprite(Form("measured"), "hat", red, {}, true, 0));

    const auto noFigure = HasSubstr("no figure");
    // ElementsAre fixes both order and number: one error for each broken figure, three for the
    // bare node and one for the slot "hat". Two frames have run, so a component that reported its
    // failure again on each frame would fail here.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("shows no region"), HasSubstr("no region \"P.9.10\""), HasSubstr("no sprite"),
                            noFigure, noFigure, noFigure, HasSubstr("no slot")));
    EXPECT_EQ(Shirt("fromAtlas")->attachment, before);
    EXPECT_FALSE(Shirt("fromSprite")->attachment);
}

TEST(TestData, ReadsAllButItsMap) {
    const auto asset = FromJson<TestData>(Json::parse(R"({"id": 7, "list": [0.5], "keyValuePairs": {"1": "a"}})"));
    EXPECT_EQ(asset.id, 7);
    EXPECT_THAT(asset.list, ElementsAre(0.5f));
    // The map in the text is passed over without an error, and the field stays empty.
    EXPECT_TRUE(asset.keyValuePairs.empty());
}

}  // namespace
}  // namespace tilewyrm
