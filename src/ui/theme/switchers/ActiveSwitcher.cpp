/*
 * Switches nodes on and off by a switcher's state or by the theme.
 */
#include "ui/theme/switchers/ActiveSwitcher.h"

namespace pelmora
{

namespace
{

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active)
{
    for (const Ref<Node>& node : nodes)
    {
        if (node)
            node->SetActive(active);
    }
}

} // namespace

void ActiveSwitcher::OnSwitched()
{
    SetAllActive(_activated, State());
    // Runs second, so it decides for a node that is in both lists.
    SetAllActive(_deactivated, !State());
}

void ThemeActiveSwitcher::OnSwitched()
{
    GetNode().SetActive(Entry(_actives));
}

} // namespace pelmora
