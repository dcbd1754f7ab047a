/*
 * Keeps a day count, the time it was last stored and the number of reminders shown, all in
 * preferences. CountLogin adds at most one per UTC date, while CountShowing restarts the count and
 * uses up a reminder. Both write through StoreLogins, so the count and its date change together.
 */
#include "play/launch/PopUpCounter.h"

#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Preferences.h"
#include "foundation/prefs/PrefsWrapper.h"
#include "progress/ProgressManager.h"

namespace pelmora
{

namespace
{

constexpr char LastLoginKey[] = "UserLoginForPopUpKey";
constexpr char LoginDaysKey[] = "GameDayLoginForPopUpKey";
constexpr char ShowCountKey[] = "PopUpShowCountKey";

} // namespace

int PopUpCounter::ShowCount() const
{
    return Preferences::GetInt(ShowCountKey);
}

int PopUpCounter::LoginDays() const
{
    return Preferences::GetInt(LoginDaysKey);
}

DateTime PopUpCounter::UserLoginForPopUp() const
{
    return PrefsWrapper::GetDateTime(LastLoginKey);
}

Routine PopUpCounter::CountLogin()
{
    // Each entry of the list allows one reminder: with three entries, show counts 0 to 2 go on and
    // 3 stops here, as does a missing list.
    const auto days = RemoteConfigManager::GetClass<std::vector<int>>(RemoteKey::continue_pop_up_days_show);
    if (!days || ShowCount() >= std::ssize(*days))
        co_return;
    co_await Until([] { return MainManager::LibraryManager()->Ready(); });

    const Task<BookImageInfoPtr> search = MainManager::ProgressManager()->GetNotStartBookLevel();
    const BookImageInfoPtr picture = co_await search;
    // The reset stamps today as well, so a picture that turns up later today is first counted on
    // the next UTC date.
    if (!picture)
        ResetLogins();
    else if (UserLoginForPopUp().Date() < DateTime::UtcNow().Date())
        StoreLogins(LoginDays() + 1);
}

void PopUpCounter::CountShowing()
{
    ResetLogins();
    Preferences::SetInt(ShowCountKey, ShowCount() + 1);
}

void PopUpCounter::StoreLogins(int days)
{
    PrefsWrapper::SetDateTime(LastLoginKey, DateTime::UtcNow());
    Preferences::SetInt(LoginDaysKey, days);
}

} // namespace pelmora
