/*
 * Switches between the menu's pages and keeps the tab buttons in step. A page enters `_tabs`
 * either ready made or through `GetTab`, which builds it from its template when it is first asked
 * for. `SelectTab` and `Init` both set `_currentTab` before they refresh the buttons, because the
 * refresh reads it.
 */
#include "menu/MenuWindowTabController.h"

#include "menu/tabs/MenuWindowTabButton.h"

namespace pelmora
{

MenuWindowTabController::MenuWindowTabController(Node& tabsWrapper, Node& tabsPanel)
    : _tabsWrapper(tabsWrapper), _tabsPanel(tabsPanel)
{}

void MenuWindowTabController::AddPage(MenuWindowTab& page)
{
    // Hidden first, so that a page made early by `Prepare` does not show over the current one.
    page.DeactivateInstant();
    page.Initialize(*this);
    _tabs.push_back(page);
}

void MenuWindowTabController::AddTemplate(MenuWindowTabType type, PageTemplate page)
{
    // If a type is added twice, `emplace` keeps the first template.
    _templates.emplace(type, std::move(page));
}

void MenuWindowTabController::AddButton(MenuWindowTabButton& button)
{
    button.OnClick().Subscribe(this, [this, type = button.TabType] { SelectTab(type, true); });
    _tabButtons.push_back(button);
}

void MenuWindowTabController::SelectTab(MenuWindowTabType type, bool byButton)
{
    // After `Init` the current page is still hidden, and choosing it has to show it.
    if (_currentTab && _currentTab->TabType() == type && _currentTab->GetNode().IsActiveSelf())
    {
        if (byButton)
            _currentTab->DoubleClick();
        return;
    }

    MenuWindowTab& page = GetTab(type);
    // On the very first choice there is no current page, which `OnDeactivate` allows for. After
    // `Init` the page may be the same one, and then it only needs showing.
    if (_currentTab != &page)
        OnDeactivate();
    _currentTab = page;
    page.OnActivate(false);
    UpdateTabButtons();
}

void MenuWindowTabController::Init(MenuWindowTabType type)
{
    for (const Ref<MenuWindowTab>& page : _tabs)
        page->DeactivateInstant();
    _currentTab = GetTab(type);
    UpdateTabButtons();
}

void MenuWindowTabController::OnActivate(bool silent)
{
    if (!_currentTab)
        Init(MenuWindowTabType::Library);
    _currentTab->OnActivate(silent);
}

void MenuWindowTabController::OnDeactivate()
{
    if (_currentTab)
        _currentTab->OnDeactivate();
}

void MenuWindowTabController::MoveToTop()
{
    // Reaches the hidden pages too, but not those that are still templates.
    for (const Ref<MenuWindowTab>& page : _tabs)
        page->MoveToTop();
}

void MenuWindowTabController::ActiveTabsPanel(bool show)
{
    _tabsPanel->SetActive(show);
}

MenuWindowTab& MenuWindowTabController::GetTab(MenuWindowTabType type)
{
    for (const Ref<MenuWindowTab>& page : _tabs)
    {
        if (page->TabType() == type)
            return *page;
    }
    // `at` throws for a type that has neither a page nor a template. `AddPage` records the new
    // page, so the next search finds it.
    MenuWindowTab& page = _templates.at(type)(*_tabsWrapper);
    AddPage(page);
    return page;
}

void MenuWindowTabController::UpdateTabButtons()
{
    for (const Ref<MenuWindowTabButton>& button : _tabButtons)
        button->SetActiveTab(button->TabType == _currentTab->TabType());
}

} // namespace pelmora
