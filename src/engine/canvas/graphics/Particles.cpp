/*
 * Simulates a capped list of particles and draws them as quads, grouped by sprite. `Play` restarts
 * the emission clock and emits the burst; `Update` then ages and moves what lives, drops what has
 * expired and emits what the rate has earned since. `BuildMesh` turns the same list into quads,
 * and takes size, alpha and rotation from the state each particle has reached.
 */
#include "engine/canvas/graphics/Particles.h"

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/render/raster/SpriteRasters.h"

namespace pelmora
{
namespace
{

constexpr size_t MaxParticles = 2000;

// Seeds each emitter differently, from 1 upwards; counting from 0 again repeats the same seeds in
// the same order.
unsigned emitterCount = 0;
const StaticReset reset([] { emitterCount = 0; });

/// A shape's lengths are in units, and a raster takes them as pixels.
Sprite InPixels(const Sprite& sprite, float scale)
{
    switch (sprite.GetKind())
    {
    // These kinds have their lengths scaled; other sprites pass through unchanged.
    case Sprite::Kind::Rounded:
        return Sprite::Rounded(sprite.Radius() * scale);
    case Sprite::Kind::Outline:
        return Sprite::Outline(sprite.Radius() * scale, sprite.EdgeWidth() * scale);
    case Sprite::Kind::Shadow:
        return Sprite::Shadow(sprite.Radius() * scale, sprite.EdgeWidth() * scale);
    default:
        return sprite;
    }
}

} // namespace

Particles::Particles(ParticleSettings settings) : _settings(std::move(settings))
{
    std::seed_seq seed{++emitterCount};
    _random.seed(seed);
}

void Particles::Play()
{
    // With a rate of 0 only the burst is born. Particles left from an earlier `Play` stay alive
    // beside it.
    _emitting = _settings.rate > 0;
    _elapsed = 0;
    _due = 0;
    Emit(_settings.burst);
    MarkMeshDirty();
}

void Particles::Stop()
{
    _emitting = false;
}

void Particles::Clear()
{
    Stop();
    _particles.clear();
    MarkMeshDirty();
}

void Particles::Update()
{
    if (!IsPlaying())
        return;
    const float delta = Time::Delta();
    if (!_particles.empty())
        MarkMeshDirty();

    // Exponential decay does not depend on the frame rate: with a drag of 1, two steps of 0.5 s
    // keep 0.607 * 0.607 = 0.368 of the speed, as one step of 1 s does.
    const float keptSpeed = std::exp(-_settings.drag * delta);
    for (Particle& particle : _particles)
    {
        particle.age += delta;
        particle.velocity = (particle.velocity + _settings.gravity * delta) * keptSpeed;
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    // Done before emitting, so that the dead make room under the cap, and a particle that is drawn
    // has an age below its lifetime.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!_emitting)
        return;
    // The fraction carries over: at a rate of 20 and frames of 0.02 s this goes 0.4, 0.8, 1.2, so
    // the third frame emits one and keeps 0.2.
    _due += _settings.rate * delta;
    Emit(static_cast<int>(_due));
    _due -= std::floor(_due);
    _elapsed += delta;
    _emitting = _settings.duration < 0 || _elapsed < _settings.duration;
}

float Particles::Pick(Range range)
{
    return Lerp(range.min, range.max, std::uniform_real_distribution<float>()(_random));
}

void Particles::Emit(int count)
{
    // The picks below take a remainder by these sizes, which must not be 0.
    if (_settings.sprites.empty() || _settings.colors.empty())
        return;
    const Rect rect = GetNode().LocalRect();
    const bool spins = _settings.spin.min != 0 || _settings.spin.max != 0;
    // At the cap the rest of the count is dropped, not postponed.
    for (; count > 0 && _particles.size() < MaxParticles; --count)
    {
        const Vec2 heading = Transform::From({}, Pick(_settings.direction), {1, 1}).xAxis;
        // The floor under `lifetime` keeps the division by it in `AddParticle` finite.
        _particles.push_back({.position = _settings.fromArea ? rect.PointAt({Pick({0, 1}), Pick({0, 1})})
                                                             : rect.Center() + heading * _settings.startRadius,
                              .velocity = heading * Pick(_settings.speed),
                              .rotation = spins ? Pick({0, 360}) : 0,
                              .spin = Pick(_settings.spin),
                              .size = Pick(_settings.size),
                              .lifetime = std::max(Pick(_settings.lifetime), 1e-3f),
                              .sprite = _random() % _settings.sprites.size(),
                              .color = _settings.colors[_random() % _settings.colors.size()]});
    }
}

Rect Particles::Reach() const
{
    constexpr float everywhere = 1e5f;
    // Particles are not tracked for their bounds, so while any lives the reach is a huge rectangle
    // around the origin.
    return _particles.empty() ? Rect{} : Rect{}.Inset(Insets::All(-everywhere));
}

void Particles::BuildMesh(Mesh& mesh, const MeshTarget& target)
{
    const float scale = std::max(target.canvasScale, target.RasterScale(target.canvasScale));
    const Vec2 proportions{1, _settings.aspect};
    for (size_t index = 0; index < _settings.sprites.size(); ++index)
    {
        const Sprite sprite = InPixels(_settings.sprites[index], scale);
        const Texture raster = SpriteRasters::Get(sprite, proportions * (_settings.size.max * scale));
        if (!raster)
            continue;
        const Vec2 content = SpriteRasters::ContentSize(sprite, raster);
        // The raster may be larger than its content: 120 pixels for a content of 100 make the quad
        // 1.2 times as wide, so that the content itself keeps the particle's size.
        const Vec2 withMargin = proportions * Vec2{raster.Width() / content.x, raster.Height() / content.y};
        mesh.Begin(raster);
        for (const Particle& particle : _particles)
        {
            if (particle.sprite == index)
                AddParticle(mesh, particle, withMargin);
        }
    }
}

void Particles::AddParticle(Mesh& mesh, const Particle& particle, Vec2 proportions) const
{
    const float life = particle.age / particle.lifetime;
    // With a `fadeOut` of 0.3 the alpha is whole up to a life of 0.7, and at 0.85 it is 0.15 / 0.3
    // = half.
    const float fade = _settings.fadeOut > 0 ? Clamp01((1 - life) / _settings.fadeOut) : 1;
    const Vec2 size = proportions * (particle.size * Lerp(1.0f, _settings.endScale, life));
    mesh.AddQuad({-0.5f, -0.5f, 1, 1}, particle.color.WithAlpha(particle.color.a * fade),
                 Transform::From(particle.position, particle.rotation, size));
}

} // namespace pelmora
