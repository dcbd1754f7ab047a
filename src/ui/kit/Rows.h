#pragma once

#include "engine/canvas/input/Toggle.h"
#include "ui/kit/Buttons.h"

namespace pelmora::kit
{

/// A card that stacks the rows given to it, for a stretching column.
Node& RowGroup(Node& column, std::string name);

struct RowLook
{
    std::string icon;
    ThemedColor tone = Tone::Accent;
    Words title;
};

/// A settings row that leads somewhere, with room for the current value before its chevron.
struct LinkRow
{
    TapButton& button;
    Label& title;
    Label& value;
};
LinkRow SettingsRow(Node& group, std::string name, const RowLook& look);

/// A settings row with a switch; the whole row flips it.
Toggle& SwitchRow(Node& group, std::string name, const RowLook& look);

} // namespace pelmora::kit
