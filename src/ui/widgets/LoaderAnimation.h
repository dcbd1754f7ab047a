#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

/// A spinner at its parent's centre, hidden until it plays.
class LoaderAnimation : public Component
{
public:
    explicit LoaderAnimation(float size = 96) : _size(size) {}

    /// Shows the spinner after `delay` seconds, so that a wait that ends sooner shows none that blinks for a frame.
    virtual void Play(float delay = 0);
    virtual void Stop();
    /// Also while the spinner is still to come.
    bool IsPlaying() const { return _sequence.IsActive() || _coming.IsActive(); }

protected:
    void OnCreated() override;

private:
    float _size;
    Ref<Node> _spinner;
    Sequence _coming;
    Tween _sequence;
};

} // namespace pelmora
