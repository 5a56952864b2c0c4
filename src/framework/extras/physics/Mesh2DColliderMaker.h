#pragma once

#include "engine/physics/Collider.h"

namespace tilewyrm {

class MeshHolder;

/// Gives the polygon collider on its node the outlines of the node's mesh.
class Mesh2DColliderMaker final : public Component {
public:
    /// Equal to the edge between the same points in the other direction.
    struct Edge2D {
        Vec2 a{0}, b{0};

        bool operator==(const Edge2D& other) const;
        size_t GetHashCode() const;
        std::string ToString() const;
    };
    /// Each edge with the number of triangles that share it, in the order they were met.
    using EdgeCounts = std::vector<std::pair<Edge2D, int>>;

    void CreatePolygon2DColliderPoints();

    EdgeCounts BuildEdgesFromMesh() const;
    static std::vector<Edge2D> GetOuterEdges(const EdgeCounts& allEdges);
    /// Chains the outer edges end to end.
    static std::vector<ColliderPath> BuildColliderPaths(const EdgeCounts& allEdges);
    /// Drops the points that lie on a straight stretch, but never the first.
    static ColliderPath CoordinatesCleaned(const ColliderPath& coordinates);
    static bool CoordinatesFormLine(Vec2 a, Vec2 b, Vec2 c);
    void ApplyPathsToPolygonCollider(std::vector<ColliderPath> paths);

private:
    void Start() override;

    MeshHolder* filter = nullptr;
    PolygonCollider* polyCollider = nullptr;
};

}  // namespace tilewyrm
