#pragma once

#include "ui/views/MenuWindowTab.h"

namespace pelmora
{

// UNBUILT
class MenuWindowTabController : public Component
{
public:
    void OnActivate(bool /*silent*/) {}
    void OnDeactivate() {}
    void SelectTab(MenuWindowTabType, bool /*byButton*/) {}
};

} // namespace pelmora
