#pragma once

#include "ui/windows/BaseWindowAnimatedPos.h"

#include <vector>

namespace pelmora
{

class ChoicePanel;

/// Offers a few numbered choices. Selecting one previews it, Apply keeps it, and going back undoes the preview.
class PickerWindow : public BaseWindowAnimatedPos
{
public:
    void OnStartShow() override;
    void OnBack() override;

protected:
    virtual int StoredChoice() const = 0;
    virtual void Preview(int id) = 0;
    virtual void Store(int id) = 0;
    virtual void UndoPreview() = 0;

    /// Its id is the number of panels before it.
    ChoicePanel& AddPanel(Node& parent, std::string name);
    void OnClickApply();

private:
    void OnSelect(int id);

    std::vector<Ref<ChoicePanel>> panels;
};

} // namespace pelmora
