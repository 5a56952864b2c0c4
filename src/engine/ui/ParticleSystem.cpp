/*
 * Simulates short-lived sprites in one list. Play emits a burst and starts the steady flow; Update
 * moves and ages the particles, removes the expired ones and then emits what the rate has earned;
 * Draw works out scale and fading from the age alone. Load must come first, since Emit picks from
 * its sprites.
 */
#include "engine/ui/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/graphics/Painter.h"
#include "engine/layout/Props.h"
#include "engine/layout/Theme.h"

namespace tilewyrm {
namespace {

// Emit drops whatever would go past this, from a burst as well as from the flow.
constexpr int kMaxParticles = 400;
/// The last share of its life, in which a particle fades.
constexpr float kFadingShare = 0.4f;

float Between(Vec2 range) {
    return Random::Cosmetic().Range(range.x, range.y);
}

template <class T>
int AnyIndexOf(const std::vector<T>& items) {
    return Random::Cosmetic().Range(0, static_cast<int>(items.size()));
}

}  // namespace

void ParticleSystem::Play() {
    emitting = rate > 0;
    // Starts the duration afresh; particles already in flight stay.
    elapsed = owed = 0;
    Emit(burst);
}

void ParticleSystem::PlayWithChildren() const {
    for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->Play();
}

void ParticleSystem::Load(const Props& props) {
    for (const auto& path : props.Strings("sprites")) sprites.push_back(Sprite::Load(path));
    for (const auto& name : props.Strings("colors")) colors.push_back(Theme::Instance().GetColor(name));
    if (sprites.empty()) throw Error("\"sprites\" is missing");
    burst = props.Integer("burst");
    rate = props.Number("rate");
    duration = props.Number("duration");
    gravity = props.Number("gravity");
    drag = props.Number("drag");
    endScale = props.Number("endScale", endScale);
    autoPlay = props.Flag("autoPlay", autoPlay);
    life = props.Vector("life", life);
    speed = props.Vector("speed", speed);
    angle = props.Vector("angle", angle);
    size = props.Vector("size", size);
    spin = props.Vector("spin", spin);
}

void ParticleSystem::OnEnable() {
    if (autoPlay) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    // A system that is enabled again starts with none of its old particles.
    particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && std::ssize(particles) < kMaxParticles; ++i) {
        // Kept as an index into the sprites, so the list must not be reordered or shortened while
        // particles fly.
        particles.push_back({.sprite = AnyIndexOf(sprites),
                             .color = colors.empty() ? Color() : colors[AnyIndexOf(colors)],
                             .position = GetNode().LocalRect().At({Between({0, 1}), Between({0, 1})}),
                             .velocity = Direction(Between(angle)),
                             .size = Between(size),
                             .rotation = spin == Vec2(0) ? 0 : Between({0, 360}),
                             .spin = Between(spin),
                             .life = Between(life)});
        // Until here the velocity is only a direction.
        particles.back().velocity *= Between(speed);
        Invalidate();
    }
}

void ParticleSystem::Update() {
    const float seconds = Time::Delta();
    // Comes before the removal, so that the frame in which the last particle goes is drawn anew as
    // well.
    if (!particles.empty()) Invalidate();
    for (Particle& particle : particles) {
        particle.age += seconds;
        // The exponential makes the slowing independent of the frame rate: two half steps multiply
        // to the same factor as a whole one. A drag of 1 leaves about 37% of the speed after a
        // second.
        particle.velocity = (particle.velocity - Vec2(0, gravity * seconds)) * std::exp(-drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting) return;
    // Fractions carry over: at a rate of 90 and 60 frames a second, 1.5 are owed, one goes out,
    // and the 0.5 left makes two in the next frame. The cap bounds what a very long frame can owe.
    owed = std::min<float>(owed + rate * seconds, kMaxParticles);
    Emit(static_cast<int>(owed));
    // Whole particles are written off even if the list was full, so they do not pile up and burst
    // out later.
    owed -= std::floor(owed);
    elapsed += seconds;
    // A duration of 0 or less goes on until Stop.
    emitting = duration <= 0 || elapsed < duration;
}

// Every particle is the picture of the largest one, scaled, so that a system rasterises each sprite once.
void ParticleSystem::Draw(Painter& painter, const DrawState& state) {
    for (const Particle& particle : particles) {
        const Sprite& sprite = sprites[particle.sprite];
        const Vec2 native = sprite.NativeSize();
        // The sprite's longer side becomes the greatest size: 64 by 32 with a greatest size of 32
        // gives 32 by 16.
        const Rect largest = Rect::Around(Vec2(0), native * size.y / std::max(native.x, native.y));
        const float progress = particle.age / particle.life;
        // A particle of size 16 under a greatest size of 32, halfway to an end scale of 0, is
        // drawn at 0.5 * 0.5 = 0.25.
        const float scale = particle.size / size.y * std::lerp(1.f, endScale, progress);
        // Full until 60% of the life has passed; at 80% it is 0.2 / 0.4, half the colour's alpha.
        const float alpha = particle.color.a * std::min(1.f, (1 - progress) / kFadingShare);
        const Transform place = Transform::From(particle.position, particle.rotation, Vec2(scale));
        painter.DrawSprite(sprite, largest, particle.color.WithAlpha(alpha), state.Within(place));
    }
}

}  // namespace tilewyrm
