/*
 * Sorts a stack's members by the order component on each before the stack lays them out.
 */
#include "ui/adapters/CustomLayoutGroups.h"

namespace pelmora
{

void LayoutOrderPosition::SetPosition(int position)
{
    _position = position;
    // Members reads the position, so a change needs a new layout to show.
    GetNode().MarkLayoutDirty();
}

std::vector<Node*> CustomHorizontalOrVerticalLayoutGroup::Members() const
{
    std::vector<Node*> members = StackLayout::Members();
    // Equal positions keep the base order; 2, none and -1 come out as -1, none, 2.
    std::ranges::stable_sort(members, {}, [](const Node* member) {
        const auto* order = member->Get<LayoutOrderPosition>();
        return order ? order->Position() : 0;
    });
    return members;
}

} // namespace pelmora
