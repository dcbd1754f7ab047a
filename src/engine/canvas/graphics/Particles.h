#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Sprite.h"

#include <random>

namespace pelmora
{

struct Range
{
    float min = 0;
    float max = 0;
};

/// How particles are born and move, in the emitting node's units, seconds and degrees.
struct ParticleSettings
{
    /// Each particle takes one of each at random.
    std::vector<Sprite> sprites{Sprite::Pill()};
    std::vector<Color> colors{Color::White()};

    /// Born at once by `Play`.
    int burst = 0;
    /// Born each second, for `duration` seconds; for ever if that is negative.
    float rate = 0;
    float duration = -1;
    /// Anywhere in the node's rectangle, instead of `startRadius` from its centre.
    bool fromArea = false;
    float startRadius = 0;

    Range lifetime{1, 1};
    Range size{20, 20};
    /// Height over width.
    float aspect = 1;
    Range speed{0, 0};
    /// 0 is to the right, 90 up.
    Range direction{0, 360};
    Range spin{0, 0};
    Vec2 gravity;
    /// The fraction of its speed that a particle loses each second.
    float drag = 0;
    float endScale = 1;
    /// The last fraction of its life, over which a particle fades.
    float fadeOut = 0.3f;
};

/// Confetti, sparks and the like. It costs nothing while no particle lives.
class Particles : public Graphic
{
public:
    explicit Particles(ParticleSettings settings);

    ParticleSettings& Settings() { return _settings; }
    void Play();
    /// No more are born; those that live go on.
    void Stop();
    /// Stops, and removes those that live.
    void Clear();
    /// While particles are being born, or any lives.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }

protected:
    void Update() override;
    void BuildMesh(Mesh& mesh, const MeshTarget& target) override;
    Rect Reach() const override;

private:
    struct Particle
    {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float size;
        float lifetime;
        size_t sprite;
        Color color;
        float age = 0;
    };

    void Emit(int count);
    float Pick(Range range);
    void AddParticle(Mesh& mesh, const Particle& particle, Vec2 proportions) const;

    ParticleSettings _settings;
    std::vector<Particle> _particles;
    /// Its own, so that decoration does not disturb the game's random numbers.
    std::minstd_rand _random;
    bool _emitting = false;
    float _elapsed = 0;
    float _due = 0;
};

} // namespace pelmora
