/*
 * Builds and draws the pictures that slots show. A region attachment is a rectangle carried by one
 * bone, while a mesh computes each vertex from the bones that pull at it. Both keep derived data,
 * which UpdateOffset and UpdateUVs must renew after the fields behind it change.
 */
#include "engine/skeleton/Attachment.h"

#include "engine/graphics/Painter.h"

namespace tilewyrm {

void Attachment::Describe(Hash& hash) const {
    const Sprite texture = region.Texture();
    hash.Add(std::string_view(name), texture ? texture.Id() : 0, box.Crop());
}

std::shared_ptr<RegionAttachment> RegionAttachment::FromRegion(const AtlasRegion& region, float scale, float rotation) {
    auto attachment = std::make_shared<RegionAttachment>();
    attachment->name = region.name;
    attachment->region = region;
    // Uses the untrimmed size, so the picture's empty margins count towards its frame.
    attachment->size = region.untrimmedSize * scale;
    attachment->pose.rotation = rotation;
    attachment->UpdateOffset();
    return attachment;
}

std::shared_ptr<RegionAttachment> RegionAttachment::FromSprite(const Sprite& sprite, const Material& look,
                                                               float rotation) {
    return FromRegion(AtlasRegion::Of(sprite, look), 1, rotation);
}

std::shared_ptr<RegionAttachment> RegionAttachment::FromSpriteClone(const Sprite& sprite, const Material& look,
                                                                    float rotation) {
    // Rounds up to whole pixels, so a native size of 10.2 by 8 is rasterised at 11 by 8.
    return FromSprite(Sprite::FromSurface(sprite.Name(), sprite.Rasterise(glm::ceil(sprite.NativeSize()))), look,
                      rotation);
}

void RegionAttachment::UpdateOffset() {
    place = pose.ToTransform();
    frame = Rect::Around(regionOffset, size);
}

std::shared_ptr<Attachment> RegionAttachment::Copy() const {
    return std::make_shared<RegionAttachment>(*this);
}

std::shared_ptr<Attachment> RegionAttachment::RemappedTo(const AtlasRegion& other, float scale) const {
    // The size comes from the new region and `scale`; only the name and pose carry over.
    // FromRegion has already derived `place` from a rotation of 0, so UpdateOffset has to run
    // again once the pose is set.
    auto copy = FromRegion(other, scale, 0);
    copy->name = name;
    copy->pose = pose;
    copy->UpdateOffset();
    return copy;
}

void RegionAttachment::Draw(Painter& painter, const DrawState& state, std::span<const Transform> bones,
                            size_t bone) const {
    const Sprite texture = region.Texture();
    // Bones do not add to the detail, or an animated scale would rasterise the picture again on every frame.
    const Vec2 detail{Length(place.x), Length(place.y)};
    if (texture) painter.DrawSprite(texture, frame, {}, state.Within(bones[bone] * place, detail), box.Crop());
}

void RegionAttachment::Describe(Hash& hash) const {
    Attachment::Describe(hash);
    // Hashes the derived values, so a changed pose or size shows up here only after UpdateOffset.
    hash.Add(place.x, place.y, place.origin, frame);
}

void MeshAttachment::UpdateUVs() {
    uvs.clear();
    for (const Vec2 point : shape->regionUVs) uvs.push_back(box.Crop().At(point));
}

std::vector<Vec2> MeshAttachment::Positions(std::span<const Transform> bones) const {
    std::vector<Vec2> positions;
    for (const auto& pulls : shape->vertices) {
        Vec2& position = positions.emplace_back(0);
        // Each bone carries its own local copy of the vertex, and the weighted results are summed.
        // Weights of 0.75 and 0.25 on points (0, 0) and (4, 0) give (1, 0). Nothing normalises the
        // weights, so they need to add up to 1 for the vertex to stay with its bones.
        for (const BoneWeight& pull : pulls) position += bones[pull.bone].Apply(pull.position) * pull.weight;
    }
    return positions;
}

std::shared_ptr<Attachment> MeshAttachment::Copy() const {
    // Copies the pointer to the shape, not the shape, so both meshes go on sharing it.
    return std::make_shared<MeshAttachment>(*this);
}

// Ignores the scale because the vertex positions come from the shared shape, not from the region's
// size.
std::shared_ptr<Attachment> MeshAttachment::RemappedTo(const AtlasRegion& other, float) const {
    auto copy = std::make_shared<MeshAttachment>(*this);
    copy->region = other;
    // Back to the full texture, since the old box belonged to the old region. The UVs derive from
    // it and must be rebuilt.
    copy->box = {};
    copy->UpdateUVs();
    return copy;
}

void MeshAttachment::Draw(Painter& painter, const DrawState& state, std::span<const Transform> bones, size_t) const {
    const Sprite texture = region.Texture();
    if (!texture) return;
    Mesh mesh{.indices = shape->triangles};
    // The number of vertices so far is the index of the one being added. `at` throws when there
    // are fewer UVs than vertices, as when UpdateUVs has not run since a larger shape was set.
    for (const Vec2 position : Positions(bones)) mesh.vertices.push_back({position, {}, uvs.at(mesh.vertices.size())});
    painter.DrawMesh(mesh, state, texture);
}

}  // namespace tilewyrm
