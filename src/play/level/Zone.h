#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

namespace pelmora
{

namespace nrbf
{
class Members;
}

/// One difference: a circle in picture units (100 pixels each), from the picture's centre with y up.
class Zone
{
public:
    static constexpr std::string_view ClassName = "Zone";

    /// Raised after every write of the position or the radius.
    Event<> OnZoneUpdated;

    Zone() = default;
    Zone(float x, float y, float radius) : _position{x, y}, _radius(radius) {}

    Vec2 LocalPosition() const { return {_position[0], _position[1]}; }
    void SetLocalPosition(Vec2 position);

    float Radius() const { return _radius; }
    void SetRadius(float radius);

    void Describe(nrbf::Members& member);

private:
    std::array<float, 2> _position{};
    float _radius = 0;
};

} // namespace pelmora
