/*
 * Defines the menu's static event and drops its subscribers when statics are reset.
 */
#include "ui/dormant/DevObjects.h"

#include "engine/core/Statics.h"

namespace pelmora
{

Event<const std::string&> DevMenu::OnClickMoveToLevelHandler;

namespace
{
const StaticReset reset([] { DevMenu::OnClickMoveToLevelHandler.Clear(); });
}

} // namespace pelmora
