#pragma once

#include "engine/core/Types.h"
#include "pictures/Puzzle.h"

/// Draws and encodes each kind of picture that the game downloads. Safe on any thread.
namespace pelmora::sample::PictureFiles
{

/// Both pictures and their zones. The recipe's seed is the level's key.
Bytes Level(const Recipe& recipe);
/// The level file of a puzzle already drawn.
Bytes LevelOf(const std::string& key, const Puzzle& puzzle);
Bytes BigPreview(const Recipe& recipe);
Bytes SmallPreview(const Recipe& recipe);
/// Both pictures as PNG, one above the other, with the zones ringed on the second: for judging them by eye.
Bytes Sheet(const Recipe& recipe);
/// A wide strip of the picture, for a collection or an event.
Bytes Cover(const Recipe& recipe);
Bytes CategoryIcon(std::string_view glyph, int colour);
/// The silhouette of an event's item on a medal.
Bytes HiddenItemMedal(std::string_view glyph);
/// The item in front of the picture that hides it, which tells a player who has it revealed where to look.
Bytes FoundItemMedal(std::string_view glyph, int colour, const Recipe& hidingPlace);

} // namespace pelmora::sample::PictureFiles
