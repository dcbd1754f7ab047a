#pragma once

#include "menu/subtabs/Subtab.h"

#include <vector>

namespace pelmora
{

class LibrarySubtabButton;
class SelectController;

/// The strip of subtab buttons under a page's title. It shows one subtab at a time, and underlines its button.
class SubtabController : public Component
{
public:
    static constexpr float Height = 116;

    /// The player has chosen another subtab.
    Event<> OnChangedTab;

    /// In the order of the page's `Tabs`. The button must be a child of this node.
    void AddSubtab(Subtab& subtab, LibrarySubtabButton& button);

    bool Inited() const { return _currentIndex >= 0; }
    void DoubleClickTab();
    void OnActivate(bool silent);
    void OnDeactivate();
    void MoveToTop();

protected:
    void OnCreated() override;

    /// Hides every subtab and makes this one current, without activating it.
    void Init(int index);
    /// Only a choice by button activates the subtab.
    void SelectTab(int index, bool byButton, bool fast);
    int CurrentIndex() const { return _currentIndex; }
    /// Only once `Inited`.
    Subtab& Current() const { return *_tabs[_currentIndex]; }
    /// The subtab that is showing has been chosen again.
    virtual void OnReselected() { DoubleClickTab(); }

private:
    std::vector<Ref<Subtab>> _tabs;
    std::vector<Ref<LibrarySubtabButton>> _tabButtons;
    Ref<SelectController> _selectController;
    int _currentIndex = -1;
};

/// The same, for subtabs that are named by an enumeration.
template <class TabsEnum>
class SubtabControllerOf : public SubtabController
{
public:
    using Tabs = TabsEnum;

    void Init(Tabs tab) { SubtabController::Init(static_cast<int>(tab)); }
    void SelectTab(Tabs tab, bool byButton, bool fast)
    {
        SubtabController::SelectTab(static_cast<int>(tab), byButton, fast);
    }
    Tabs CurrentTabType() const { return static_cast<Tabs>(CurrentIndex()); }
};

} // namespace pelmora
