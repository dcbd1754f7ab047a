/*
 * Switches between the subtabs of a page. Subtabs, buttons and underline targets share one index,
 * given by the order of the `AddSubtab` calls. A button press deactivates the old subtab,
 * activates the new one and raises `OnChangedTab`; a choice made in code only sets the index and
 * the buttons, and the subtab appears with the next `OnActivate`.
 */
#include "menu/subtabs/SubtabController.h"

#include "menu/tabs/LibrarySubtabButton.h"
#include "menu/tabs/SelectController.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

void SubtabController::OnCreated()
{
    GetNode().DockTop(Height, Insets::Symmetric(kit::Margin - 12, 0));
    GetNode().Add<HorizontalLayout>(StackSettings{.spacing = 12, .align = Anchor::Left});
    _selectController = GetNode().AddChild<SelectController>("Underline");
}

void SubtabController::AddSubtab(Subtab& subtab, LibrarySubtabButton& button)
{
    const int index = static_cast<int>(_tabs.size());
    _tabs.push_back(subtab);
    _tabButtons.push_back(button);
    subtab.DeactivateInstant();
    button.OnClick().Subscribe(this, [this, index] { SelectTab(index, true, false); });

    std::vector<Ref<Node>> targets;
    for (const Ref<LibrarySubtabButton>& each : _tabButtons)
        targets.push_back(each->GetNode());
    // The underline gets the whole list anew with each button, so it is complete after any number
    // of calls.
    _selectController->Initialize(std::move(targets));
}

void SubtabController::Init(int index)
{
    for (const Ref<Subtab>& tab : _tabs)
        tab->DeactivateInstant();
    // Without this, choosing the same index again would count as a reselection, and another would
    // call `Deactivate` on a subtab already hidden.
    _currentIndex = -1;
    SelectTab(index, false, true);
}

void SubtabController::SelectTab(int index, bool byButton, bool fast)
{
    // An index out of range leaves the present choice as it is.
    if (index < 0 || index >= std::ssize(_tabs))
        return;
    if (index == _currentIndex)
        return OnReselected();

    // Must run while `_currentIndex` still names the old subtab.
    OnDeactivate();
    _currentIndex = index;
    if (byButton)
        OnActivate(false);

    for (int i = 0; i < std::ssize(_tabButtons); ++i)
        _tabButtons[i]->SetActiveTab(i == index);
    _selectController->Set(index, fast);
    if (byButton)
        OnChangedTab.Raise();
}

void SubtabController::DoubleClickTab()
{
    if (Inited())
        _tabs[_currentIndex]->DoubleClick();
}

void SubtabController::OnActivate(bool silent)
{
    if (Inited())
        _tabs[_currentIndex]->Activate(silent);
}

// The index is kept, so a later `OnActivate` brings back the same subtab.
void SubtabController::OnDeactivate()
{
    if (Inited())
        _tabs[_currentIndex]->Deactivate();
}

void SubtabController::MoveToTop()
{
    for (const Ref<Subtab>& tab : _tabs)
        tab->MoveToTop();
}

} // namespace pelmora
