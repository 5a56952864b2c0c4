#pragma once

#include "engine/core/Color.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

namespace tilewyrm {

/// Throws small sprites out of its node's rectangle; they fly in the node's space and fade out.
class ParticleSystem final : public Component {
public:
    /// Sends out the burst, and then particles at the rate for the duration.
    void Play();
    /// Plays this system and all below its node.
    void PlayWithChildren() const;
    /// Particles in flight live out their time.
    void Stop() { emitting = false; }

    void Load(const Props& props) override;
    void Draw(Painter& painter, const DrawState& state) override;

private:
    struct Particle {
        int sprite;
        Color color;
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Emit(int count);

    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    float gravity = 0;
    float drag = 0;
    float endScale = 1;
    bool autoPlay = true;
    // Each is the least and the most.
    Vec2 life{1};
    Vec2 speed{100};
    Vec2 angle{0, 360};
    Vec2 size{32};
    Vec2 spin{0};

    std::vector<Particle> particles;
    bool emitting = false;
    float elapsed = 0;
    float owed = 0;
};

}  // namespace tilewyrm
