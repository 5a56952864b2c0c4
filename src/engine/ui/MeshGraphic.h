#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Painter.h"
#include "engine/ui/Graphic.h"

namespace tilewyrm {

/// A graphic whose shape is triangles that a subclass works out. It calls Invalidate when they change.
class MeshGraphic : public Graphic {
public:
    void Draw(Painter& painter, const DrawState& state) override {
        mesh.Clear();
        PopulateMesh(mesh);
        painter.DrawMesh(mesh, state);
    }

    virtual void PopulateMesh(Mesh& empty) const = 0;

private:
    Mesh mesh;
};

}  // namespace tilewyrm
