#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace tilewyrm {

struct Vertex {
    Vec2 position{0};
    Color color;
    /// The point of the sprite, in fractions from its top left.
    Vec2 uv{0};
};

/// Triangles in a node's own space.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }

    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

    /// The corners go round the quad.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const int first = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c, d});
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first + 2, first + 3, first);
    }
};

}  // namespace tilewyrm
