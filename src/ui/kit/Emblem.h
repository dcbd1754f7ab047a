#pragma once

namespace pelmora
{
class Node;
}

namespace pelmora::kit
{

/// The game's emblem, about 900 units across, at the centre of `parent`: two pictures under a magnifying glass, in a
/// halo among sparkles. It is made for a strong colour behind it. Returns the glass.
Node& Emblem(Node& parent);

/// Moves the glass on its search of the pictures. After every whole round it is back at rest.
void SweepGlass(Node& glass, float rounds);

} // namespace pelmora::kit
