/*
 * Lays the tip out as a dialog card whose single button also serves as the window's back button.
 */
#include "ui/dormant/TooltipWindow.h"

#include "ui/kit/Dialog.h"

namespace pelmora
{

void TooltipWindow::Build()
{
    kit::Dialog dialog(
        *this,
        {.emoji = "🔍", .tone = kit::Tone::Sky, .title = "tooltip_window_title", .text = "tooltip_window_description"});
    SetBackButton(dialog.Primary("Ok", "common_ok"));
}

} // namespace pelmora
