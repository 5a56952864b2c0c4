/*
 * Rebuilds the node's shape each frame and hands it to the subclass when it differs from the last
 * one.
 */
#include "engine/ui/MeshEffect.h"

#include <algorithm>

#include "engine/ui/MeshGraphic.h"

namespace tilewyrm {

void MeshEffect::LateUpdate() {
    Mesh mesh;
    if (const auto* graphic = GetNode().Get<MeshGraphic>()) {
        graphic->PopulateMesh(mesh);
    } else {
        const Rect rect = GetNode().LocalRect();
        mesh.AddQuad({rect.min}, {rect.At({0, 1})}, {rect.max}, {rect.At({1, 0})});
    }
    // Only positions count: a change of colour alone causes no call.
    if (std::ranges::equal(mesh.vertices, known.vertices, {}, &Vertex::position, &Vertex::position)) return;
    known = std::move(mesh);
    ModifyMesh(known);
}

}  // namespace tilewyrm
