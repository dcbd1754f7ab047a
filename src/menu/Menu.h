#pragma once

#include "engine/scene/Component.h"
#include "menu/TabScreen.h"

namespace pelmora
{

// UNBUILT
class Menu : public Component
{
public:
    using TabScreen = pelmora::TabScreen;

    void SelectTab(TabScreen, bool /*byButton*/) {}
};

} // namespace pelmora
