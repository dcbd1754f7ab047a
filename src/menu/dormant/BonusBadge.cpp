/*
 * Shows the dot at most once, on the day of the first app open, and stores in the preferences that
 * the chance is used.
 */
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

BonusBadge::BonusBadge(TabButton& button) : TabBadge(button, "BonusBadge") {}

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
    TabBadge::OnCreated();
    Button().OnClick.Subscribe(this, &BonusBadge::DisableBadge);
}

void BonusBadge::OnStart()
{
    const bool isFirstDay = ApplicationData::CurrentAppOpenTime().Date() == ApplicationData::FirstOpenTime().Date();
    SetShown(isFirstDay && !IsCompleted());
    // Set after the check above has read it, and even if the dot stayed hidden, so a later start
    // never shows it.
    SetIsCompleted(true);
}

} // namespace pelmora
