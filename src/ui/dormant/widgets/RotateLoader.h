#pragma once

#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace pelmora
{

/// Turns its node clockwise for as long as it is shown.
class RotateLoader : public Component
{
public:
    explicit RotateLoader(float degreesPerSecond) : _speed(degreesPerSecond) {}

protected:
    void Update() override { GetNode().SetRotation(std::fmod(GetNode().Rotation() - _speed * Time::Delta(), 360.0f)); }

private:
    float _speed;
};

} // namespace pelmora
