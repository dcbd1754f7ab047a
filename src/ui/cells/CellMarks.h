#pragma once

#include "ui/kit/Pieces.h"

namespace pelmora
{

/// The small signs that lie on a cell's picture.
namespace CellMarks
{

constexpr float Size = 84;
constexpr float Inset = 22;

/// A white glyph on a coloured disc.
Image& Disc(Node& parent, std::string name, std::string icon, ThemedColor tone);
/// The green tick in the top right corner.
Node& Done(Node& marks, std::string name);
/// The sign that a video opens it.
Node& Video(Node& parent, std::string name);
/// A row of marks along the top or the bottom edge, starting from that corner.
Node& Strip(Node& marks, std::string name, Vec2 corner);

} // namespace CellMarks

} // namespace pelmora
