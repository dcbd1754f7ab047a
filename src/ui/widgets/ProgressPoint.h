#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class Image;
class Particles;

/// One star of a progress bar: an empty star, and the golden one that comes to cover it.
class ProgressPoint : public Component
{
public:
    explicit ProgressPoint(float size) : _size(size) {}

    void TurnOn();
    void TurnOff();
    bool IsOn() const;
    /// The golden star.
    pelmora::Image& Image() const { return *_activeStarImage; }

    /// A leap with sparkles, one second long.
    Sequence WinAnimation();
    /// Stops what moves, puts the star back and turns it off.
    void Reset();
    /// Resets and hides it.
    void Dispose();

protected:
    void OnCreated() override;

private:
    void Leap();

    float _size;
    Ref<pelmora::Image> _bgImage;
    Ref<pelmora::Image> _activeStarImage;
    Ref<Particles> _particle;
};

} // namespace pelmora
