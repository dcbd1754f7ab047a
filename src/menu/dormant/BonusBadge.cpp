#include "menu/dormant/BonusBadge.h"

#include "foundation/prefs/PrefsExtensions.h"
#include "progress/ApplicationData.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

namespace
{

constexpr char CompletedKey[] = "bonus_badge_completed";

} // namespace

BonusBadge::BonusBadge(TabButton& button) : _button(button) {}

bool BonusBadge::IsCompleted()
{
    return PrefsExtensions::GetBool(CompletedKey);
}

void BonusBadge::SetIsCompleted(bool completed)
{
    PrefsExtensions::SetBool(CompletedKey, completed);
}

void BonusBadge::OnCreated()
{
    _badgeObject = kit::NewDot(_button->BadgeHolder(), "BonusBadge").SetActive(false);
    _button->SetBadge(*this);
    _button->OnClick.Subscribe(this, &BonusBadge::DisableBadge);
}

void BonusBadge::OnStart()
{
    const bool isFirstDay = ApplicationData::CurrentAppOpenTime().Date() == ApplicationData::FirstOpenTime().Date();
    _badgeObject->SetActive(isFirstDay && !IsCompleted());
    SetIsCompleted(true);
}

void BonusBadge::DisableBadge()
{
    _badgeObject->SetActive(false);
}

} // namespace pelmora
