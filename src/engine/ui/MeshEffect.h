#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

/// The base of a component that works on the mesh of its node's graphic: a MeshGraphic's triangles, or else the
/// node's rectangle as a quad.
class MeshEffect : public Component {
public:
    /// Called in the first frame, and in each in which the shape has changed.
    virtual void ModifyMesh(const Mesh& mesh) = 0;

private:
    void LateUpdate() override;

    Mesh known;
};

}  // namespace tilewyrm
