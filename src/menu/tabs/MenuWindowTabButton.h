/*
 * Ties a menu tab's type to a `TabButton` and passes on that button's click event and active
 * state.
 */
#pragma once

#include "ui/views/MenuWindowTab.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

/// One button of the menu's tab bar.
class MenuWindowTabButton : public Component
{
public:
    // The button is handed in and not created here, so the accessors work from construction on.
    MenuWindowTabButton(MenuWindowTabType type, TabButton& button) : TabType(type), _tabButton(button) {}

    const MenuWindowTabType TabType;

    Event<>& OnClick() const { return _tabButton->OnClick; }
    bool ActiveTab() const { return _tabButton->ActiveTab(); }
    void SetActiveTab(bool active) { _tabButton->SetActiveTab(active); }

private:
    Ref<TabButton> _tabButton;
};

} // namespace pelmora
