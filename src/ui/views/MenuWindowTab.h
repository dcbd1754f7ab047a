#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

class MenuWindowTabController;

enum class MenuWindowTabType
{
    Library,
    Events,
    Daily,
    Collections,
    Settings,
    Category
};

/// A page of the main menu, as its tab bar sees it.
class MenuWindowTab : public Component
{
public:
    enum class Placement
    {
        start,
        win,
        game,
        camera,
        daily,
        library,
        myworks
    };

    static MenuWindowTabType LastTabBeforeGame;
    static Placement placement;

    virtual MenuWindowTabType TabType() const = 0;
    const std::string& TabName() const { return GetNode().Name(); }

    /// The first controller stays.
    void Initialize(MenuWindowTabController& controller);
    void ShowThisTab(bool byButton);

    void Activate(bool silent) { OnActivate(silent); }
    void Deactivate() { OnDeactivate(); }
    /// Hides the page without `OnDeactivate`.
    void DeactivateInstant() { GetNode().SetActive(false); }

    /// `silent` when the whole menu comes back into view, rather than this page being chosen.
    virtual void OnActivate(bool /*silent*/) { GetNode().SetActive(true); }
    virtual void OnDeactivate() { GetNode().SetActive(false); }
    /// Its tab was pressed while it was showing.
    virtual void DoubleClick() { MoveToTop(); }
    virtual void MoveToTop() {}

protected:
    Ref<MenuWindowTabController> _controller;
};

} // namespace pelmora
