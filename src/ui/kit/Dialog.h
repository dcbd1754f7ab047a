#pragma once

#include "ui/kit/Buttons.h"

namespace pelmora
{
class BaseWindow;
}

namespace pelmora::kit
{

/// A dialog's card, centred in `parent` and `height` tall. It keeps the side margins that it has on a phone
/// however wide the window, up to a width that still reads well.
Node& DialogCard(Node& parent, std::string name, float height = 0);

struct DialogLook
{
    /// What the medallion shows: one of an emoji, a glyph of the icon font, or art. With none there is no medallion.
    std::string emoji;
    std::string icon;
    std::string art;
    ThemedColor tone = Tone::Accent;
    Words title;
    Words text;
};

/// Builds a dialog's card, as tall as its content: medallion, title, text, then whatever is added, in that order.
///
///     kit::Dialog dialog(*this, {.icon = "replay", .title = "restart_title", .text = "restart_text"});
///     dialog.Primary("Restart", "restart_confirm").OnTap(this, &RestartWindow::OnRestart);
///     dialog.CloseButton();
class Dialog
{
public:
    Dialog(BaseWindow& window, const DialogLook& look);

    /// The card: a column that stretches children without a fixed width.
    Node& Body() const { return _card; }
    Label& Title() const { return *_title; }
    Label& Text() const { return *_text; }
    /// The medallion's symbol; null without one.
    Image* Symbol() const { return _symbol; }

    /// A framed picture above the title.
    Photo Preview(ThemedColor frame = Tone::Card);

    PillButton& Action(std::string name, Words words, PillLook look);
    PillButton& Primary(std::string name, Words words, std::string icon = {});
    PillButton& Secondary(std::string name, Words words, std::string icon = {});
    PillButton& Quiet(std::string name, Words words);

    /// A cross named "Close" in the corner, as the window's back button.
    IconButton& CloseButton();
    /// The same cross, wired to nothing.
    IconButton& Cross();

private:
    BaseWindow& _window;
    Node& _card;
    Image* _symbol = nullptr;
    Label* _title;
    Label* _text;
    bool _hasActions = false;
};

} // namespace pelmora::kit
