#pragma once

#include "ui/theme/Themed.h"

namespace pelmora
{

class Node;

/// What one house ad says, and its colours.
struct HouseCreative
{
    /// Goes round the few that there are.
    static const HouseCreative& At(int number);

    const char* emoji;
    const char* titleKey;
    const char* textKey;
    ThemedColor tone;
    /// What the tone fades into on a full screen.
    ThemedColor secondTone;
};

/// Builds the strip along the bottom of a root canvas, as tall as the room that the screens leave for it.
void BuildHouseBanner(Node& canvas, const HouseCreative& creative);

} // namespace pelmora
