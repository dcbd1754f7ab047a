#include "menu/daily/DailyBadge.h"

#include "progress/ApplicationData.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

DailyBadge::DailyBadge(TabButton& button) : _dailyButton(button) {}

void DailyBadge::OnCreated()
{
    _badgeObject = kit::NewDot(_dailyButton->BadgeHolder()).SetActive(false);
    _dailyButton->SetBadge(*this);
    _dailyButton->OnTap(this, &DailyBadge::DisableBadge);
    _host.StartRoutine(Decide());
}

Routine DailyBadge::Decide()
{
    co_await NextFrame();
    const bool isNewDay = ApplicationData::CurrentAppOpenTime().Date() != ApplicationData::LastAppOpenTime().Date();
    _badgeObject->SetActive(isNewDay && !_dailyButton->ActiveTab());
}

void DailyBadge::DisableBadge()
{
    _badgeObject->SetActive(false);
}

} // namespace pelmora
