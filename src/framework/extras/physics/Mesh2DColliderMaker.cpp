/*
 * Finds the outline of a triangle mesh by counting how many triangles use each edge: an edge used
 * once lies on the border. Start binds the mesh and the collider, then runs the chain from counted
 * edges to outer edges, to closed paths, to paths without needless points, which go to the
 * collider. The steps between are free of shared state; just the first reads the mesh and the last
 * writes the collider.
 */
#include "framework/extras/physics/Mesh2DColliderMaker.h"

#include <deque>
#include <limits>
#include <unordered_map>

#include "engine/ui/MeshHolder.h"

namespace tilewyrm {
namespace {

using Edge2D = Mesh2DColliderMaker::Edge2D;

// Close to the smallest float above zero, so in practice a corner counts as straight when its
// computed area is exactly zero.
constexpr float kNoArea = 8 * std::numeric_limits<float>::denorm_min();

size_t HashOf(Vec2 point) {
    // The shift binds tighter than the xor, so y's hash is shifted before it is mixed in. Without
    // it, (1,2) and (2,1) would collide, and every point with x equal to y would hash to 0.
    return std::hash<float>()(point.x) ^ std::hash<float>()(point.y) << 2;
}

struct EdgeHash {
    size_t operator()(const Edge2D& edge) const { return edge.GetHashCode(); }
};

/// One scan that moves every edge that fits to an end of the chain. Returns whether any did.
bool Extend(std::deque<Edge2D>& chain, std::vector<Edge2D>& remaining) {
    // An edge joins only in its own direction, its b to the front's a or its a to the back's b.
    // One passed over may fit after a later one has joined: with the chain at 0->1 and 2->3, 1->2
    // remaining, the first scan takes 1->2 and the second 2->3.
    std::vector<Edge2D> passedOver;
    for (const Edge2D& edge : remaining) {
        if (SamePoint(edge.b, chain.front().a)) {
            chain.push_front(edge);
        } else if (SamePoint(edge.a, chain.back().b)) {
            chain.push_back(edge);
        } else {
            passedOver.push_back(edge);
        }
    }
    remaining.swap(passedOver);
    // After the swap, passedOver holds the list as it was before the scan, so a shorter remaining
    // means that something joined.
    return remaining.size() < passedOver.size();
}

}  // namespace

bool Edge2D::operator==(const Edge2D& other) const {
    return (SamePoint(a, other.a) && SamePoint(b, other.b)) || (SamePoint(a, other.b) && SamePoint(b, other.a));
}

size_t Edge2D::GetHashCode() const {
    // The xor gives the same value whichever end comes first, as it must, since operator== takes
    // an edge and its reverse for equal.
    return HashOf(a) ^ HashOf(b);
}

std::string Edge2D::ToString() const {
    return fmt::format("[{},{}->{},{}]", a.x, a.y, b.x, b.y);
}

void Mesh2DColliderMaker::Start() {
    filter = Bind<MeshHolder>(".");
    polyCollider = Bind<PolygonCollider>(".");
    CreatePolygon2DColliderPoints();
}

void Mesh2DColliderMaker::CreatePolygon2DColliderPoints() {
    const EdgeCounts edges = BuildEdgesFromMesh();
    // A missing or empty mesh leaves the collider's present paths as they are.
    if (!edges.empty()) ApplyPathsToPolygonCollider(BuildColliderPaths(edges));
}

Mesh2DColliderMaker::EdgeCounts Mesh2DColliderMaker::BuildEdgesFromMesh() const {
    const Mesh* mesh = filter ? filter->GetMesh() : nullptr;
    if (!mesh) return {};
    const auto corner = [mesh](size_t index) { return mesh->vertices[mesh->indices[index]].position; };

    EdgeCounts counts;
    // Maps an edge to its index in counts, which keeps the order of first meeting that the hash
    // map itself would lose.
    std::unordered_map<Edge2D, size_t, EdgeHash> places;
    // Three indices make a triangle, and one or two left over at the end are ignored. For a square
    // of triangles 0,1,2 and 0,2,3, the diagonal is met as 2->0 and as 0->2 and counts 2, while
    // the four sides count 1 each.
    for (size_t first = 0; first + 2 < mesh->indices.size(); first += 3) {
        for (size_t side = 0; side < 3; ++side) {
            const Edge2D edge{corner(first + side), corner(first + (side + 1) % 3)};
            const auto [place, isNew] = places.try_emplace(edge, counts.size());
            if (isNew) counts.emplace_back(edge, 0);
            ++counts[place->second].second;
        }
    }
    return counts;
}

std::vector<Edge2D> Mesh2DColliderMaker::GetOuterEdges(const EdgeCounts& allEdges) {
    std::vector<Edge2D> outer;
    for (const auto& [edge, count] : allEdges) {
        if (count == 1) outer.push_back(edge);
    }
    return outer;
}

std::vector<ColliderPath> Mesh2DColliderMaker::BuildColliderPaths(const EdgeCounts& allEdges) {
    std::vector<ColliderPath> paths;
    // Each round takes at least one edge out of remaining, so the loop ends. A mesh with a hole or
    // with separate pieces gives one path for each border.
    for (auto remaining = GetOuterEdges(allEdges); !remaining.empty();) {
        std::deque<Edge2D> chain{remaining.front()};
        remaining.erase(remaining.begin());
        while (Extend(chain, remaining)) {
        }
        ColliderPath starts;
        // In a closed chain the last edge ends where the first begins, so the starting points
        // alone name each corner once.
        for (const Edge2D& edge : chain) starts.push_back(edge.a);
        paths.push_back(CoordinatesCleaned(starts));
    }
    return paths;
}

ColliderPath Mesh2DColliderMaker::CoordinatesCleaned(const ColliderPath& coordinates) {
    ColliderPath kept;
    for (size_t i = 0; i < coordinates.size(); ++i) {
        const Vec2 next = coordinates[(i + 1) % coordinates.size()];
        // The test runs from the last point kept, not from the last one seen, and the final point
        // looks round to the first. Of (0,0), (1,0), (2,0), (2,2), the second is dropped and the
        // other three stay.
        if (kept.empty() || !CoordinatesFormLine(kept.back(), coordinates[i], next)) kept.push_back(coordinates[i]);
    }
    return kept;
}

bool Mesh2DColliderMaker::CoordinatesFormLine(Vec2 a, Vec2 b, Vec2 c) {
    // This is twice the area of the triangle a, b, c, which is zero when the three lie on one
    // line. For (0,0), (2,0), (2,2) it is 4, a true corner.
    return std::abs(a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y)) < kNoArea;
}

void Mesh2DColliderMaker::ApplyPathsToPolygonCollider(std::vector<ColliderPath> paths) {
    polyCollider->SetPaths(std::move(paths));
}

}  // namespace tilewyrm
