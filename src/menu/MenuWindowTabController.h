#pragma once

#include "ui/views/MenuWindowTab.h"

#include <functional>
#include <map>
#include <vector>

namespace pelmora
{

class MenuWindowTabButton;

/// The menu's tab bar. It owns the pages, makes each when it is first wanted, and switches between them.
class MenuWindowTabController : public Component
{
public:
    /// Makes a page on a new child of `parent`.
    using PageTemplate = std::function<MenuWindowTab&(Node& parent)>;

    /// Pages go under `tabsWrapper`.
    MenuWindowTabController(Node& tabsWrapper, Node& tabsPanel);

    void AddPage(MenuWindowTab& page);
    void AddTemplate(MenuWindowTabType type, PageTemplate page);
    void AddButton(MenuWindowTabButton& button);

    /// Choosing the current page again by its button scrolls it to the top.
    void SelectTab(MenuWindowTabType type, bool byButton);
    /// Hides every page and makes this one current, without activating it.
    void Init(MenuWindowTabType type);
    /// Makes the page now, unless it was made already, so that its first visit has less to do.
    void Prepare(MenuWindowTabType type) { (void)GetTab(type); }
    /// As the menu comes into view. It opens on the library if no page was ever chosen.
    void OnActivate(bool silent);
    void OnDeactivate();
    void MoveToTop();
    void ActiveTabsPanel(bool show);

private:
    MenuWindowTab& GetTab(MenuWindowTabType type);
    void UpdateTabButtons();

    Ref<MenuWindowTab> _currentTab;
    std::map<MenuWindowTabType, PageTemplate> _templates;
    Ref<Node> _tabsWrapper;
    Ref<Node> _tabsPanel;
    std::vector<Ref<MenuWindowTab>> _tabs;
    std::vector<Ref<MenuWindowTabButton>> _tabButtons;
};

} // namespace pelmora
