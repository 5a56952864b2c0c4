#pragma once

#include <map>
#include <string>

#include "engine/camera/RenderTexture.h"

namespace tilewyrm {

/// A recipe for pixels, with the textures and matrices that it reads by name. A subclass is the recipe: it overrides
/// Blit to serve in copies between textures, or Draw to be seen.
class TextureMaterial : public Component {
public:
    void SetTexture(const std::string& name, RenderTexture& texture) { Change(textures[name], Ref(texture)); }
    void SetMatrix(const std::string& name, const Transform& matrix) {
        matrices[name] = matrix;
        Invalidate();
    }

    /// Copies one texture into another through this material.
    virtual void Blit(const RenderTexture& source, RenderTexture& target) const { target.CopyFrom(source); }

protected:
    /// Null when it was not set.
    const RenderTexture* GetTexture(const std::string& name) const {
        return textures.contains(name) ? textures.at(name).Get() : nullptr;
    }
    Transform GetMatrix(const std::string& name) const {
        return matrices.contains(name) ? matrices.at(name) : Transform();
    }

private:
    std::map<std::string, Ref<RenderTexture>> textures;
    std::map<std::string, Transform> matrices;
};

}  // namespace tilewyrm
