#pragma once

#include "engine/scene/Container.h"
#include "ui/views/ViewAnimatorPos.h"

namespace pelmora
{

class MenuWindowTabController;

/// The view of the main menu, which leaves to the left. The current page is active only while the menu is in view.
class MenuViewAnimator : public ViewAnimatorPos
{
public:
    MenuViewAnimator() : ViewAnimatorPos(Side::Left, Side::Left) {}

protected:
    void OnStartShow() override;
    void OnStartHide() override;

private:
    Inject<MenuWindowTabController> _menuWindowTabController;
};

} // namespace pelmora
