/*
 * Builds the dot in OnCreated rather than in the constructor, so SetShown and DisableBadge may run
 * only after that.
 */
#include "menu/tabs/TabBadge.h"

#include "ui/kit/Pieces.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

TabBadge::TabBadge(TabButton& button, std::string dotName) : _button(button), _dotName(std::move(dotName)) {}

void TabBadge::OnCreated()
{
    _dot = kit::NewDot(_button->BadgeHolder(), _dotName).SetActive(false);
    _button->SetBadge(*this);
}

} // namespace pelmora
