/*
 * Gives the whole app static access to its stored and per-run values. Simple values pass through
 * typed helpers that take a key, while others are handed out as references to preference objects
 * held in one run state. That state is created on first use, which also stamps the launch, so no
 * separate start-up call is needed. Setters replace the stored value, and some of them also save
 * the preferences at once.
 */
#pragma once

#include "engine/core/Routine.h"
#include "foundation/prefs/PrefsValue.h"

namespace pelmora
{

/// App-wide values: flags and keys that are kept in the preferences, and a few that last for this run only.
/// The first use of any of them in a run stamps the launch. Keys and encodings are part of the player's stored data.
class ApplicationData
{
public:
    // Stored data depends on this text: with another key, the day count of existing players would
    // no longer be found.
    static constexpr char GAME_DAY_NUMBER[] = "ggdn";
    using Placement = std::function<std::string()>;

    // Launches.

    /// The reading of the UTC clock at the first launch.
    static DateTime FirstOpenTime() { return Date("first_open"); }
    // The launch stamp calls this only while the key is missing. A later change would shift the
    // day that the session routine compares with.
    static void SetFirstOpenTime(DateTime time) { SetDate("first_open", time); }
    // Read from the local clock, unlike FirstOpenTime, which is in UTC, so the two should not be
    // subtracted without converting.
    static DateTime CurrentAppOpenTime() { return Run().currentOpenTime.Value(); }
    /// When the previous run began; the earliest date in the first run.
    static DateTime LastAppOpenTime() { return Run().lastOpenTime; }
    /// How many runs began on another day than the run before them; 0 on the first day.
    static int GameDayNumber() { return Int(GAME_DAY_NUMBER); }
    // Stamping adds at most one to this in a run.
    static void SetGameDayNumber(int day) { SetInt(GAME_DAY_NUMBER, day); }
    static int SessionIndex() { return Int("session"); }
    // Raises OnSessionChanged after the new index is set, so listeners can read it. The event is
    // raised even if the index is unchanged.
    static void SetSessionIndex(int index);
    // Depends only on the stored index, so it turns false as soon as the index moves off 0, even
    // within the same run.
    static bool IsFirstSession() { return SessionIndex() == 0; }
    // The event lives in the run state, so its subscriptions do not outlast that state.
    static Event<>& OnSessionChanged() { return Run().onSessionChanged; }

    // What the player has been shown.

    static bool TutorShown() { return Flag("tutor"); }
    // Not saved at once, unlike the setters below that pass Flush::Now.
    static void SetTutorShown(bool shown) { SetFlag("tutor", shown); }
    static bool DailyTabOpened() { return Flag("s_dailyTabOpened"); }
    static void SetDailyTabOpened(bool opened) { SetFlag("s_dailyTabOpened", opened, Flush::Now); }
    static bool TimeLevelOpened() { return Flag("s_TimeLevelOpened"); }
    static void SetTimeLevelOpened(bool opened) { SetFlag("s_TimeLevelOpened", opened, Flush::Now); }
    static bool EventsTabOpened() { return Flag("s_eventsTabOpened"); }
    static void SetEventsTabOpened(bool opened) { SetFlag("s_eventsTabOpened", opened, Flush::Now); }
    static int EventHintTutorialShownCount() { return Int("s_EventHintTutorialShownCount"); }
    // Takes the new total, not an increment: to count one more showing, pass the current count
    // plus 1.
    static void SetEventHintTutorialShownCount(int n) { SetInt("s_EventHintTutorialShownCount", n, Flush::Now); }
    static std::string EventsLastOpened() { return String("s_eventsLastOpened"); }
    // Only one key is kept, so opening another event replaces the one before.
    static void SetEventsLastOpened(const std::string& key) { SetString("s_eventsLastOpened", key, Flush::Now); }
    static std::string EventsShowedTimeOver() { return String("s_eventsShowedTimeOver"); }
    static void SetEventsShowedTimeOver(const std::string& key)
    {
        SetString("s_eventsShowedTimeOver", key, Flush::Now);
    }

    // Where the player left off.

    static std::string LastSaveBookLevel() { return String("s_LastSaveBookLevel"); }
    static void SetLastSaveBookLevel(const std::string& key) { SetString("s_LastSaveBookLevel", key, Flush::Now); }
    static std::string LastPaintedKey() { return String("last_painted"); }
    /// Sets `LastPaintedKeyInThisSession` too.
    static void SetLastPaintedKey(const std::string& key);

    // The same, for this run only.

    static std::string LastPaintedKeyInThisSession() { return Run().lastPaintedKey; }
    // Leaves the stored key alone. SetLastPaintedKey is the way to change both.
    static void SetLastPaintedKeyInThisSession(const std::string& key) { Run().lastPaintedKey = key; }
    static std::string LastOpenedBook() { return Run().lastOpenedBook; }
    static void SetLastOpenedBook(const std::string& key) { Run().lastOpenedBook = key; }
    static std::string LastOpenedBookLevel() { return Run().lastOpenedBookLevel; }
    static void SetLastOpenedBookLevel(const std::string& key) { Run().lastOpenedBookLevel = key; }
    static std::string LastOpenedCategoryLevel() { return Run().lastOpenedCategoryLevel; }
    static void SetLastOpenedCategoryLevel(const std::string& key) { Run().lastOpenedCategoryLevel = key; }

    // The anchor of the library's pre-ordered pictures.

    static PrefsString& PreorderKey() { return Run().preorderKey; }
    // A reference into the run state: setting a value through it bypasses the helpers below and
    // their Flush choice.
    static PrefsBool& PreorderedPackTimestampActive() { return Run().preorderedPackTimestampActive; }

    // Stamped at the first launch.

    static std::string CustomInstallDate() { return String("install_date"); }
    // Whole seconds since the Unix epoch, as text. It is "0" where the first opening was already
    // recorded but no install date was, so readers must expect that value.
    static void SetCustomInstallDate(const std::string& unixSeconds) { SetString("install_date", unixSeconds); }
    static DateTime LastLibraryReorderDate() { return Date("last_lib_reorder"); }
    // The launch stamp sets both reorder dates to the same day, and only the absence of this one
    // triggers it.
    static void SetLastLibraryReorderDate(DateTime date) { SetDate("last_lib_reorder", date); }
    static DateTime FirstLibraryReorderDate() { return Date("first_lib_reorder"); }
    static void SetFirstLibraryReorderDate(DateTime date) { SetDate("first_lib_reorder", date); }
    static int CurrentNumberTimeInterval() { return Int("cur_num_time_int"); }
    // Starts at -1 for a new player and at 10,000,000 for one with earlier sessions, and is not
    // recalculated once stored.
    static void SetCurrentNumberTimeInterval(int interval) { SetInt("cur_num_time_int", interval); }
    static bool OldUser() { return Flag("oldUser"); }
    // Decided when the key is first found missing, by whether the session index is above 0. A new
    // player therefore stays false in later sessions.
    static void SetOldUser(bool old) { SetFlag("oldUser", old); }
    static PrefsBool& UserVersion_1_7() { return Run().userVersion_1_7; }
    // Filled in when missing, by the same test as OldUser. A stored false counts as present and is
    // not replaced.
    static PrefsBool& OlderThenVersion_1_8() { return Run().olderThenVersion_1_8; }

    // Nothing in the game uses the rest at present.

    /// Counts a session and gives it a new identifier.
    static void NextSession(const Placement& placement);
    /// Brings the weekly session figures up to date, once `placement` names one.
    static Routine NextSessionEventsRoutine(Placement placement);
    // Has no real value until NextSessionEventsRoutine gets past its wait for a placement.
    static DateTime ThisSessionStartTime() { return Run().thisSessionStartTime; }

    static DateTime PrevOpenTime() { return Date("prev_open"); }
    // The session routine writes this last, after using the old value to work out the weekly
    // count.
    static void SetPrevOpenTime(DateTime time) { SetDate("prev_open", time); }
    static int PrevWeekSessions() { return Int("prev_week_sessions"); }
    static void SetPrevWeekSessions(int count) { SetInt("prev_week_sessions", count); }
    static bool Session1_2Tracked() { return Flag("session1_2"); }
    // The session routine sets this on the calendar day after the first opening, provided the
    // session index is above 1. Nothing in this class clears it.
    static void SetSession1_2Tracked(bool tracked) { SetFlag("session1_2", tracked); }
    static std::string UniqueSessionId() { return String("sid"); }
    // NextSession replaces it each time; its first four hexadecimal digits come from the session
    // index.
    static void SetUniqueSessionId(const std::string& id) { SetString("sid", id); }
    static bool InterstitialShown() { return Flag("inter_shown"); }
    static void SetInterstitialShown(bool shown) { SetFlag("inter_shown", shown); }
    static float ImpressionRevenueSum() { return Float("impr_revenue_sum"); }
    // Replaces the sum rather than adding to it, so the caller reads the old sum, adds its amount
    // and sets the result. The counters below work the same way.
    static void SetImpressionRevenueSum(float sum) { SetFloat("impr_revenue_sum", sum); }
    static int ImpressionCounter() { return Int("impr_counter"); }
    static void SetImpressionCounter(int count) { SetInt("impr_counter", count); }
    static float ImpressionCounterSum() { return Float("impr_counter_sum"); }
    static void SetImpressionCounterSum(float sum) { SetFloat("impr_counter_sum", sum); }
    static int OpenedImages() { return Int("opened_images"); }
    static void SetOpenedImages(int count) { SetInt("opened_images", count); }
    static int CompletedImages() { return Int("completed_images"); }
    static void SetCompletedImages(int count) { SetInt("completed_images", count); }
    static bool FirstLevelStarted() { return Flag("first_level_started"); }
    static void SetFirstLevelStarted(bool started) { SetFlag("first_level_started", started); }
    static bool NotifPermissionRequested() { return Flag("notif_perm"); }
    static void SetNotifPermissionRequested(bool requested) { SetFlag("notif_perm", requested); }
    static bool FirstImageClicked() { return Flag("first_im_clicked"); }
    static void SetFirstImageClicked(bool clicked) { SetFlag("first_im_clicked", clicked); }
    static bool FirstImageOpened() { return Flag("first_im_opened"); }
    static void SetFirstImageOpened(bool opened) { SetFlag("first_im_opened", opened); }
    static bool Rated() { return Flag("rated"); }
    static void SetRated(bool rated) { SetFlag("rated", rated); }
    static int LastLevelRateShown() { return Int("last_level_rate_shown"); }
    static void SetLastLevelRateShown(int level) { SetInt("last_level_rate_shown", level); }
    static int LastLevelTutorialShown() { return Int("last_level_tutorial_shown"); }
    static void SetLastLevelTutorialShown(int level) { SetInt("last_level_tutorial_shown", level); }
    static std::int64_t PreorderedPackTimestamp();
    // Takes the full 64-bit range, which the int helpers could not hold.
    static void SetPreorderedPackTimestamp(std::int64_t timestamp);

    static PrefsString& AppVersion() { return Run().appVersion; }
    static PrefsString& InstallVersion() { return Run().installVersion; }
    static PrefsString& AbTestName() { return Run().abTestName; }
    static PrefsString& AbTestGroupName() { return Run().abTestGroupName; }
    static PrefsBool& MusicEnabled() { return Run().musicEnabled; }
    static PrefsBool& SoundsEnabled() { return Run().soundsEnabled; }
    static PrefsBool& VibroEnabled() { return Run().vibroEnabled; }
    static PrefsBool& ProgressOnGameScreenEnabled() { return Run().progressOnGameScreenEnabled; }
    static PrefsBool& TutorialLevelComplited() { return Run().tutorialLevelComplited; }
    static PrefsBool& ToolUsed() { return Run().toolUsed; }
    static PrefsInt& TooltipShownCounter() { return Run().tooltipShownCounter; }

private:
    enum class Flush
    {
        // The value is set in the preferences but waits for some later save.
        Later,
        // Saves the preferences right after setting the value, so it does not depend on a later
        // save.
        Now
    };

    // The plain members start afresh in each run. The Prefs members are bound to stored keys; the
    // text in braces is that key, so a member can be renamed freely but its key cannot.
    struct RunState
    {
        // Keeps the previous run's opening time, which would otherwise be lost when
        // currentOpenTime is overwritten.
        DateTime lastOpenTime;
        DateTime thisSessionStartTime;
        std::string lastPaintedKey;
        std::string lastOpenedBook;
        std::string lastOpenedBookLevel;
        std::string lastOpenedCategoryLevel;
        Event<> onSessionChanged;

        // Until StampThisLaunch sets it, this still holds the time of the run before.
        PrefsDateTime currentOpenTime{"current_open_datetime"};
        PrefsString preorderKey{"pr_image_key"};
        PrefsBool preorderedPackTimestampActive{"pr_pack_time_active"};
        PrefsBool userVersion_1_7{"oldUser1.7"};
        PrefsBool olderThenVersion_1_8{"oldUser1.8"};
        PrefsString appVersion{"app_version"};
        PrefsString installVersion{"app_install_version_key"};
        PrefsString abTestName{"ab_test_name"};
        PrefsString abTestGroupName{"ab_test_group_name"};
        // The second argument is the default while nothing is stored, so this and the next three
        // settings start switched on.
        PrefsBool musicEnabled{"music", true};
        PrefsBool soundsEnabled{"sounds", true};
        PrefsBool vibroEnabled{"vibro", true};
        PrefsBool progressOnGameScreenEnabled{"progress_preview", true};
        PrefsBool tutorialLevelComplited{"tutor_level_completed"};
        PrefsBool toolUsed{"tool_used"};
        PrefsInt tooltipShownCounter{"tooltips_shown"};
    };

    /// Stamps the launch when it is first called in a run. Every accessor goes through it.
    static RunState& Run();
    // Despite its name it runs at each launch, and adds only the keys that are missing.
    static void StampFirstLaunch();
    // Must run once per run. A second call would take this run's own start for the previous one.
    static void StampThisLaunch();

    static bool Flag(const std::string& key);
    static int Int(const std::string& key);
    static float Float(const std::string& key);
    static std::string String(const std::string& key);
    static DateTime Date(const std::string& key);
    // Saving at once is opt-in: a caller that leaves out the last argument gets Flush::Later.
    static void SetFlag(const std::string& key, bool value, Flush flush = Flush::Later);
    static void SetInt(const std::string& key, int value, Flush flush = Flush::Later);
    // Has no Flush choice, and neither has SetDate: neither of them saves by itself.
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value, Flush flush = Flush::Later);
    static void SetDate(const std::string& key, DateTime value);
};

} // namespace pelmora
