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

    virtual void Play();
    virtual void Stop();
    bool IsPlaying() const { return _sequence.IsActive(); }

protected:
    void OnCreated() override;

private:
    float _size;
    Ref<Node> _spinner;
    Tween _sequence;
};

} // namespace pelmora
