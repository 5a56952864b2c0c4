#pragma once

#include "catalogue/extras/SlotDressing.h"

namespace tilewyrm {

/// Puts a sprite into the shirt slot of the first figure at or below its node.
class TestSoine final : public Component {
public:
    /// As ReaAtt's, but the attachment is given a scale of 0.01.
    static std::shared_ptr<RegionAttachment> ReplaceAttachmentFromSprite(FigureRenderer* sr, std::string_view slotName,
                                                                         const Sprite& sprite, const Material& mat,
                                                                         bool applyPMA, float rotation);

    static AtlasRegion CreateRegion(const Sprite& texture) { return AtlasRegion::Covering(texture); }
    static std::shared_ptr<Material> CreateRegionAttachmentByTexture(Slot* slot, const Sprite& texture) {
        return Retexture::Region(slot, texture);
    }
    static std::shared_ptr<Material> CreateMeshAttachmentByTexture(Slot* slot, const Sprite& texture) {
        return Retexture::Mesh(slot, texture);
    }
    void SetSkin() {}

    void Load(const Props& props) override;

    AnimatedFigure* _skeletonAnimation = nullptr;
    UIFigure* itemG = nullptr;
    Ref<FigureRenderer> item;
    Sprite sp;
    Material newMat;

private:
    void Start() override;
};

}  // namespace tilewyrm
