/*
 * Runs a group of panels as a single choice, with _previewing telling whether a preview may still
 * have to be undone. Showing the window activates the stored panel, which takes the same path as a
 * tap: mark, preview, set the flag. Apply stores the panel that is on and clears the flag.
 */
#include "windows/settings/PickerWindow.h"

#include "engine/scene/Node.h"
#include "windows/settings/ChoicePanel.h"

#include <algorithm>

namespace pelmora
{

ChoicePanel& PickerWindow::AddPanel(Node& parent, std::string name)
{
    auto& panel = parent.AddChild<ChoicePanel>(std::move(name));
    // The id is taken before the push, so the first panel gets 0 and each id equals the panel's
    // index.
    panel.OnSelectEvent.Subscribe(this, [this, id = static_cast<int>(panels.size())] { OnSelect(id); });
    panels.push_back(panel);
    return panel;
}

int PickerWindow::StoredIndex() const
{
    const int stored = StoredChoice();
    // With four panels, a stored 4 or -1 becomes 0. At least one panel must exist, since
    // OnStartShow uses the result as an index.
    return stored >= 0 && stored < std::ssize(panels) ? stored : 0;
}

void PickerWindow::OnStartShow()
{
    panels[StoredIndex()]->Activate();
}

void PickerWindow::Mark(int id)
{
    // SetOn doesn't raise OnSelectEvent as Activate does, so marking can't lead back into
    // OnSelect.
    for (int other = 0; other < std::ssize(panels); ++other)
        panels[other]->SetOn(other == id);
}

void PickerWindow::OnSelect(int id)
{
    Mark(id);
    Preview(id);
    _previewing = true;
}

void PickerWindow::ShowStoredChoice()
{
    if (!std::exchange(_previewing, false))
        return;
    Mark(StoredIndex());
}

void PickerWindow::OnClickApply()
{
    const auto selected = std::ranges::find_if(panels, [](const Ref<ChoicePanel>& panel) { return panel->IsOn(); });
    Store(selected == panels.end() ? 0 : static_cast<int>(selected - panels.begin()));
    // Cleared before the close, so that OnStartHide doesn't undo a choice that was just stored.
    _previewing = false;
    BaseWindowAnimatedPos::OnBack();
}

void PickerWindow::OnStartHide()
{
    if (_previewing)
        UndoPreview();
    _previewing = false;
}

void PickerWindow::OnBack()
{
    UndoPreview();
    _previewing = false;
    BaseWindowAnimatedPos::OnBack();
}

} // namespace pelmora
