#pragma once

#include <span>
#include <vector>

#include "engine/skeleton/Animation.h"
#include "engine/skeleton/AtlasRegion.h"

namespace tilewyrm {

class Hash;
class Painter;
struct DrawState;

/// The points of a texture, in fractions from its top left, that a picture's corners show.
struct TextureBox {
    Vec2 bottomLeft{0, 1};
    Vec2 topRight{1, 0};

    Rect Crop() const { return {{bottomLeft.x, topRight.y}, {topRight.x, bottomLeft.y}}; }
};

/// A picture that a slot can show.
class Attachment {
public:
    virtual ~Attachment() = default;

    virtual std::shared_ptr<Attachment> Copy() const = 0;
    /// A copy in the same place that shows another region. `scale` is that of the skeleton's data.
    virtual std::shared_ptr<Attachment> RemappedTo(const AtlasRegion& other, float scale) const = 0;

    /// `bone` is the slot's index into `bones`.
    virtual void Draw(Painter& painter, const DrawState& state, std::span<const Transform> bones,
                      size_t bone) const = 0;
    /// Adds all that the picture depends on.
    virtual void Describe(Hash& hash) const;

    std::string name;
    AtlasRegion region;
    TextureBox box;
};

/// A rigid picture that follows one bone.
class RegionAttachment final : public Attachment {
public:
    /// Named after the region, and centred on the bone.
    static std::shared_ptr<RegionAttachment> FromRegion(const AtlasRegion& region, float scale, float rotation);
    static std::shared_ptr<RegionAttachment> FromSprite(const Sprite& sprite, const Material& look, float rotation);
    /// Draws a 32-bit copy of the sprite's pixels instead of the sprite itself.
    static std::shared_ptr<RegionAttachment> FromSpriteClone(const Sprite& sprite, const Material& look,
                                                             float rotation);

    /// Makes a change to `pose`, `size` or `regionOffset` take effect.
    void UpdateOffset();

    std::shared_ptr<Attachment> Copy() const override;
    std::shared_ptr<Attachment> RemappedTo(const AtlasRegion& other, float scale) const override;
    void Draw(Painter& painter, const DrawState& state, std::span<const Transform> bones, size_t bone) const override;
    void Describe(Hash& hash) const override;

    /// Of the picture's centre.
    Pose pose;
    Vec2 size{0};
    /// Moves the picture within its frame, to make up for trimmed margins.
    Vec2 regionOffset{0};

private:
    Transform place;
    Rect frame;
};

/// How much one bone pulls at a vertex, and where the vertex lies in that bone's space.
struct BoneWeight {
    size_t bone = 0;
    Vec2 position{0};
    float weight = 1;
};

/// The triangles of a mesh. Linked meshes share one shape and differ in their pictures.
struct MeshShape {
    std::vector<std::vector<BoneWeight>> vertices;
    /// For each vertex, the point of the region in fractions from its top left.
    std::vector<Vec2> regionUVs;
    std::vector<int> triangles;
    /// For editors: how many of the first vertices make the outline, and pairs of vertices that stay joined.
    int hullLength = 0;
    std::vector<int> edges;
};

/// A picture that bends with the bones that its vertices are tied to.
class MeshAttachment final : public Attachment {
public:
    /// Makes a change to `shape` or `box` take effect.
    void UpdateUVs();
    const std::vector<Vec2>& UVs() const { return uvs; }
    std::vector<Vec2> Positions(std::span<const Transform> bones) const;

    std::shared_ptr<Attachment> Copy() const override;
    std::shared_ptr<Attachment> RemappedTo(const AtlasRegion& other, float scale) const override;
    void Draw(Painter& painter, const DrawState& state, std::span<const Transform> bones, size_t bone) const override;

    /// The sprite that the mesh was made for.
    std::string path;
    std::shared_ptr<const MeshShape> shape = std::make_shared<MeshShape>();

private:
    std::vector<Vec2> uvs;
};

}  // namespace tilewyrm
