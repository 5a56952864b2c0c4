#pragma once

#include "engine/layout/Props.h"
#include "engine/physics/Collider.h"
#include "engine/ui/MeshEffect.h"

namespace tilewyrm {

/// Keeps the polygon collider on its node in the shape of the node's graphic.
class MeshData final : public MeshEffect {
public:
    void ModifyMesh(const Mesh& vh) override {
        MeshPos.clear();
        Pos.clear();
        for (const Vertex& vertex : vh.vertices) {
            MeshPos.push_back(vertex.position);
            Pos.push_back(vertex.position + GetNode().Position());
        }
        setCollider->SetPath(0, MeshPos);
    }

    void Load(const Props& props) override {
        MeshPos = props.Vectors("MeshPos");
        Pos = props.Vectors("Pos");
        setCollider = Bind<PolygonCollider>(".");
    }

    /// The graphic's vertices in its own space, and moved by its world position.
    std::vector<Vec2> MeshPos;
    std::vector<Vec2> Pos;

private:
    PolygonCollider* setCollider = nullptr;
};

}  // namespace tilewyrm
