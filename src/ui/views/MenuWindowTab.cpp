/*
 * Holds the menu state that the pages share, and passes a page's wish to be shown on to its
 * controller, which does the selecting.
 */
#include "ui/views/MenuWindowTab.h"

#include "engine/core/Statics.h"
#include "menu/MenuWindowTabController.h"

namespace pelmora
{

MenuWindowTabType MenuWindowTab::LastTabBeforeGame{};
MenuWindowTab::Placement MenuWindowTab::placement{};

namespace
{
// A reset puts both statics back to the first value of their enums, `Library` and `start`.
const StaticReset reset([] {
    MenuWindowTab::LastTabBeforeGame = {};
    MenuWindowTab::placement = {};
});
} // namespace

void MenuWindowTab::Initialize(MenuWindowTabController& controller)
{
    if (!_controller)
        _controller = controller;
}

void MenuWindowTab::ShowThisTab(bool byButton)
{
    if (_controller)
        _controller->SelectTab(TabType(), byButton);
}

} // namespace pelmora
