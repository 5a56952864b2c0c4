#pragma once

#include "engine/ui/MeshGraphic.h"

namespace tilewyrm {

/// Holds a mesh that the layout gives, and shows it in one colour.
class MeshHolder final : public MeshGraphic {
public:
    /// Null when the layout gives none.
    const Mesh* GetMesh() const { return shape.indices.empty() ? nullptr : &shape; }

    void Load(const Props& props) override;

private:
    void PopulateMesh(Mesh& empty) const override;

    Mesh shape;
};

}  // namespace tilewyrm
