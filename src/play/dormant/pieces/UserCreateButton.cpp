/*
 * Ties the badge to a stored flag that all these buttons share: a click clears it, and each
 * enabling reads it again.
 */
#include "play/dormant/pieces/UserCreateButton.h"

#include "engine/scene/Node.h"
#include "foundation/prefs/PrefsValue.h"

namespace pelmora
{

namespace
{

PrefsBool badgeActive("badge_active", true);

} // namespace

void UserCreateButton::OnStart()
{
    OnClick.Subscribe(this, [this] {
        badgeActive.Set(false);
        _badge->SetActive(false);
    });
}

void UserCreateButton::OnEnable()
{
    _badge->SetActive(badgeActive.Value());
}

} // namespace pelmora
