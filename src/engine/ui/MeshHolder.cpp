/*
 * Checks the layout's triangles once in Load, then copies them out in the graphic's current colour
 * for each draw.
 */
#include "engine/ui/MeshHolder.h"

#include "engine/layout/Props.h"

namespace tilewyrm {

void MeshHolder::Load(const Props& props) {
    Graphic::Load(props);
    for (const Vec2 point : props.Vectors("vertices")) shape.vertices.push_back({point});
    shape.indices = props.Integers("triangles");
    if (shape.indices.size() % 3 != 0) throw Error("\"triangles\" takes three indices for each");
    // Whatever draws or reads the mesh may then use each index without a check of its own.
    for (const int index : shape.indices) {
        if (index < 0 || index >= std::ssize(shape.vertices)) throw Error("there is no vertex {}", index);
    }
}

void MeshHolder::PopulateMesh(Mesh& empty) const {
    empty = shape;
    for (Vertex& vertex : empty.vertices) vertex.color = GetColor();
}

}  // namespace tilewyrm
