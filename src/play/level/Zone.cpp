/*
 * Stores a circle whose setters write before they raise the event, so listeners read the new
 * value; Describe raises nothing.
 */
#include "play/level/Zone.h"

#include "engine/io/nrbf/Nrbf.h"

namespace pelmora
{

void Zone::SetLocalPosition(Vec2 position)
{
    _position = {position.x, position.y};
    OnZoneUpdated.Raise();
}

void Zone::SetRadius(float radius)
{
    _radius = radius;
    OnZoneUpdated.Raise();
}

void Zone::Describe(nrbf::Members& member)
{
    member("_position", _position);
    member("_radius", _radius);
}

} // namespace pelmora
