/*
 * Lists the preference names once, in a macro that applies its argument to each name, here to
 * produce the enumerators. GetKey expands the same list into texts in the same order, which is how
 * an enumerator finds its name. Because that text is the storage key, reordering the list keeps
 * saved values reachable, but renaming an entry cuts it off from its value.
 */
#pragma once

// clang-format off
#define PELMORA_USER_PREFS_KEYS(KEY) \
    KEY(FirstLaunch) KEY(LaunchCount) KEY(LaunchVersion) KEY(LastLaunchDate) \
    KEY(InstallDate) KEY(SessionId) KEY(SessionStart) KEY(SessionLength) \
    KEY(PlayTime) KEY(Language) KEY(Theme) KEY(SoundEnabled) \
    KEY(MusicEnabled) KEY(VibrationEnabled) KEY(TrackId) KEY(NotificationsEnabled) \
    KEY(ConsentAccepted) KEY(ConsentDate) KEY(TutorialStep) KEY(TutorialFinished) \
    KEY(DailyTutorialShown) KEY(EventTutorialShown) KEY(TimeTutorialShown) KEY(HintTutorialShown) \
    KEY(ZoomTutorialShown) KEY(Coins) KEY(Hints) KEY(Lives) \
    KEY(Energy) KEY(LivesRestoreTime) KEY(EnergyRestoreTime) KEY(UnlimitedLivesEnd) \
    KEY(UnlimitedEnergyEnd) KEY(LastGiftDate) KEY(GiftCount) KEY(LevelsStarted) \
    KEY(LevelsFinished) KEY(LevelsLost) KEY(LastLevelKey) KEY(NextZoneKey) \
    KEY(DailyFinished) KEY(DailyStreak) KEY(LastDailyDate) KEY(BooksFinished) \
    KEY(LastBookKey) KEY(EventsFinished) KEY(LastEventKey) KEY(EventItemsFound) \
    KEY(SelectedCategory) KEY(SelectedTab) KEY(LibraryVersion) KEY(BooksVersion) \
    KEY(EventsVersion) KEY(CategoriesVersion) KEY(SeenLibraryBadge) KEY(SeenBooksBadge) \
    KEY(SeenEventsBadge) KEY(SeenDailyBadge) KEY(RateUsShown) KEY(RateUsSubmitted) \
    KEY(RateUsDate) KEY(InterstitialCount) KEY(LastInterstitialTime) KEY(RewardedCount) \
    KEY(AdRevenue) KEY(PushToken) KEY(AbTestGroup)
// clang-format on

namespace pelmora::GameEnums
{

/// The keys that `UserPrefsManager` knows by name. What is stored is the name, never the number.
enum class UserPrefsKeys
{
    // Takes number 0, so FirstLaunch is 1; the table in GetKey has an empty text in the same
    // place.
    BeforeFirst,
#define PELMORA_ENUMERATOR(name) name,
    PELMORA_USER_PREFS_KEYS(PELMORA_ENUMERATOR)
#undef PELMORA_ENUMERATOR
};

} // namespace pelmora::GameEnums
