#pragma once

namespace pelmora
{

class Field;
class ICell;
class Level;

/// What the tutorial does just as every other level does.
namespace CommonRules
{

/// At least 1.
int MaxLives();
/// The marker's place among the level's zones, which is that of its flag in the progress record.
int ZoneIndex(const Level& level, const ICell& cell);
void ShowLives(Field& field, int current, int maximum);
void PlayMissFeedback();
/// Darkens all but the first unfound difference, and has its markers bounce. Without one it does nothing.
void ShowHint(Field& field);

} // namespace CommonRules

} // namespace pelmora
