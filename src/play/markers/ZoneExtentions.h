#pragma once

#include <array>
#include <string>

namespace pelmora
{

class Zone;

namespace ZoneExtentions
{

/// The radii that markers come in, in picture units.
constexpr std::array<float, 13> CircleSizes{0.6f,  0.675f, 0.75f, 0.825f, 0.85f, 0.9f, 0.95f,
                                            1.05f, 1.15f,  1.4f,  1.5f,   1.6f,  1.75f};

/// The least of `CircleSizes` that is no smaller than `radius`, or else the largest.
float CorrectRadius(float radius);
/// The text that tells in which part of the picture to look for the zone.
std::string ToNotificationKey(const Zone& zone);

} // namespace ZoneExtentions

} // namespace pelmora
