#pragma once

#include "ui/windows/BaseWindowAnimatedPos.h"

#include <vector>

namespace pelmora
{

class ChoicePanel;

/// Offers a few numbered choices. Selecting one previews it, Apply keeps it, and going back undoes the preview. So
/// does any other close, such as a link that takes the player into a picture, so no preview outlives the window.
class PickerWindow : public BaseWindowAnimatedPos
{
public:
    void OnStartShow() override;
    void OnStartHide() override;
    void OnBack() override;

protected:
    virtual int StoredChoice() const = 0;
    virtual void Preview(int id) = 0;
    virtual void Store(int id) = 0;
    virtual void UndoPreview() = 0;

    /// Its id is the number of panels before it.
    ChoicePanel& AddPanel(Node& parent, std::string name);
    void OnClickApply();
    /// For a preview that was undone from outside: the panels show the stored choice again, so that Apply keeps it.
    void ShowStoredChoice();

private:
    int StoredIndex() const;
    void Mark(int id);
    void OnSelect(int id);

    std::vector<Ref<ChoicePanel>> panels;
    bool _previewing = false;
};

} // namespace pelmora
