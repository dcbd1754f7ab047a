/*
 * Builds and logs the events of a level, from its start to its end, with the milestones and
 * trophies that follow. LevelFacts gathers the values, LevelParameters picks the ones an event
 * names, and Locate appends where the picture belongs; an empty result at any of these steps drops
 * the event. GameplayGameEnd builds its parameters first, then raises the finished total, and
 * ReportMilestones reads the raised total. The counters and records live in the progress manager
 * and the user data, so nothing is held here between calls.
 */
#include "services/analytics/AnalyticsController.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/DataManager.h"
#include "content/GameConfig.h"
#include "content/documents/BookInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "play/level/RuntimeLevelData.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "progress/daily/DailyLibrary.h"
#include "progress/daily/DailyMonthPictures.h"
#include "progress/daily/DaysToReward.h"
#include "progress/pictures/LevelProgressData.h"
#include "services/consent/IdfaHelper.h"

namespace pelmora
{

namespace
{

using GameType = IGameplay::GameType;

// A row applies when the finished total equals its own exactly; a total between two rows sends
// nothing.
struct Milestone
{
    int total;
    const char* event;
    Analytics target;
    /// Follows for a player who allowed tracking.
    const char* trackedEvent = nullptr;
};

// The first two rows share an event because a loss reports milestones too: a lost first game
// leaves the total at 0, a won one makes it 1. The search stops at the first match, so a second
// row with the same total would never be reached.
constexpr Milestone Milestones[]{
    {0, "onboarding_game_1_end", Analytics::Service},
    {1, "onboarding_game_1_end", Analytics::Service},
    {2, "custom_game_2", Analytics::All},
    {5, "custom_game_5", Analytics::All},
    {10, "custom_game_10", Analytics::All, "onboarding_game_10_end_att"},
    {15, "onboarding_game_15_end", Analytics::All},
    {20, "onboarding_game_20_end", Analytics::All, "onboarding_game_20_end_att"},
    {25, "onboarding_game_25_end", Analytics::All},
    {30, "onboarding_game_30_end", Analytics::Service},
};

/// The letter before the 2 is Cyrillic, as the dashboards know it.
constexpr char DoubledCoinsParameter[] = "coins_bonus_\u04452";

// Both conditions must hold. With another tutorial_type the same picture is an ordinary level: it
// is reported under its own kind, raises the finished total and reaches the milestones.
bool IsTutorial(const LevelInfo& picture)
{
    return picture.key == MainManager::GameConfig()->FirstImageAfterGdpr &&
           RemoteConfigManager::GetInt(RemoteKey::tutorial_type) == 0;
}

// Gives default counters while there is no user data, so callers need no null check.
UserDataModel::LevelProgress CountersOf(const std::string& key)
{
    const std::shared_ptr<UserDataModel>& userData = MainManager::DataManager()->UserData();
    return userData ? userData->LevelsProgress.GetOr(key) : UserDataModel::LevelProgress();
}

// Progress holds one flag per difference: with true, false, true this gives 2, while
// max_diff_count is the size, 3.
int FoundCount(const LevelProgressData& record)
{
    return static_cast<int>(std::ranges::count(record.Progress, true));
}

// Pictures from a book have their records looked up by a separate call, so the origin decides
// before anything is awaited.
Task<LevelProgressDataPtr> RecordOf(const LevelInfo& picture)
{
    ProgressManager& progress = *MainManager::ProgressManager();
    return picture.FromBook() ? progress.GetBookImageProgressData(picture.key)
                              : progress.GetImageProgressDataAsync(picture.key);
}

/// Adds what names the picture. False for one without a kind, whose events are dropped.
bool Identify(AnalyticsParameters& parameters, const LevelInfo& picture)
{
    const GameType type = picture.GameType();
    if (type == GameType::NONE)
        return false;
    parameters["picture_id"] = picture.key;
    // The tutorial picture is reported as TUTORIAL whatever its own kind is.
    parameters["picture_type"] =
        AnalyticsExtensions::ToAnalyticString(IsTutorial(picture) ? GameType::TUTORIAL : type, picture);
    return true;
}

/// Adds where the picture belongs: its day, time limit or collection, and then its category. False when its
/// collection is gone, which drops its events too.
bool Locate(AnalyticsParameters& parameters, const LevelInfoPtr& picture, bool withTimeLimit)
{
    // The first matching branch wins. A timed picture from a book therefore reports only its time
    // limit, but when withTimeLimit is false it falls through to the book branch and reports its
    // collection.
    const GameType type = picture->GameType();
    if (type == GameType::DAILY)
        parameters["collection_id"] = picture->DailyDate().ToString("MM/dd/yyyy");
    else if (type == GameType::TIME && withTimeLimit)
        parameters["time_limit"] = picture->levelTime;
    else if (picture->FromBook())
    {
        const BookInfoPtr book = MainManager::ProgressManager()->GetBookFromImageInfo(picture);
        if (!book)
            return false;
        parameters["collection_id"] = book->key;
    }

    if (!picture->Category().empty())
        parameters["category"] = picture->Category();
    return true;
}

// Locate runs only if Identify succeeds. On false the parameters may already be partly filled, so
// callers must not log them.
bool Describe(AnalyticsParameters& parameters, const LevelInfoPtr& picture, bool withTimeLimit)
{
    return Identify(parameters, *picture) && Locate(parameters, picture, withTimeLimit);
}

/// All that the events of a level may carry, in no particular order.
std::optional<AnalyticsParameters> LevelFacts(const LevelInfoPtr& picture, const LevelProgressDataPtr& record)
{
    AnalyticsParameters facts;
    if (!record || !Identify(facts, *picture))
        return std::nullopt;
    const UserDataModel::LevelProgress counters = CountersOf(picture->key);
    // GameplayGameEnd raises this total only after its parameters are built, so the win that takes
    // it from 4 to 5 still reports 4.
    facts["picture_completed_total"] = MainManager::ProgressManager()->TotalFinishedLevels();
    facts["try"] = counters.LoseCount;
    facts["try_picture"] = counters.FinishedCount;
    facts["max_diff_count"] = static_cast<int>(record->Progress.size());
    facts["coins_level"] = AnalyticsController::SumCoinsForLevels();
    facts[DoubledCoinsParameter] = AnalyticsController::SumCoinsForX2();
    facts["time"] = record->SpendTime;
    facts["spend_life"] = record->SpendLifeCount;
    facts["spend_hints"] = counters.SpendHintsCount;
    facts["diff_count"] = FoundCount(*record);
    return facts;
}

/// The parameters of one level event, in the order in which the dashboards list them, and then where the picture
/// belongs.
std::optional<AnalyticsParameters> LevelParameters(const LevelInfoPtr& picture, const LevelProgressDataPtr& record,
                                                   const std::string& placement,
                                                   std::initializer_list<const char*> names)
{
    const std::optional<AnalyticsParameters> facts = LevelFacts(picture, record);
    if (!facts)
        return std::nullopt;
    AnalyticsParameters parameters{{"open_from", placement}};
    // Each name must be a key that LevelFacts sets, because the facts are constant here and a
    // lookup cannot add a missing one. A new parameter goes into LevelFacts first, then into the
    // lists below.
    for (const char* name : names)
        parameters[name] = facts->at(name);
    if (!Locate(parameters, picture, true))
        return std::nullopt;
    return parameters;
}

// Leaves out time, lives, hints and found differences; GameplayGameStart adds the found
// differences itself when a level is continued.
std::optional<AnalyticsParameters> StartParameters(const LevelInfoPtr& picture, const LevelProgressDataPtr& record,
                                                   const std::string& placement)
{
    return LevelParameters(picture, record, placement,
                           {"picture_id", "picture_type", "picture_completed_total", "try", "try_picture",
                            "max_diff_count", "coins_level", DoubledCoinsParameter});
}

std::optional<AnalyticsParameters> EndParameters(const LevelInfoPtr& picture, const LevelProgressDataPtr& record,
                                                 const std::string& placement)
{
    return LevelParameters(picture, record, placement,
                           {"time", "picture_id", "try", "try_picture", "max_diff_count", "picture_type",
                            "picture_completed_total", "spend_life", "spend_hints", "diff_count", "coins_level",
                            DoubledCoinsParameter});
}

// Carries the same names as EndParameters, with diff_count moved up to just before max_diff_count.
std::optional<AnalyticsParameters> QuitParameters(const LevelInfoPtr& picture, const LevelProgressDataPtr& record,
                                                  const std::string& placement)
{
    return LevelParameters(picture, record, placement,
                           {"time", "picture_id", "try", "try_picture", "diff_count", "max_diff_count", "picture_type",
                            "picture_completed_total", "spend_life", "spend_hints", "coins_level",
                            DoubledCoinsParameter});
}

} // namespace

void AnalyticsController::GameplayGameStart(const RuntimeLevelData& level, const std::string& placement)
{
    std::optional<AnalyticsParameters> parameters =
        StartParameters(level.LevelInfo, level.LevelProgressData, placement);
    // Past this point the record is not null, since LevelFacts gives nothing without one. The
    // dereferences below rely on that.
    if (!parameters)
        return;

    const std::string afterLoss = AnalyticsExtensions::ToAnalyticString(GameEnums::GamePlacement::LoseScreen);
    // A retry from the lose screen counts as a continuation even if the level is not marked as
    // started.
    if (MainManager::ProgressManager()->IsStarted(level.LevelInfo) || placement == afterLoss)
    {
        parameters->emplace("diff_count", FoundCount(*level.LevelProgressData));
        parameters->emplace("count_life", level.LevelProgressData->Lifes);
        return LogEvent("game_continue", std::move(*parameters));
    }
    LogEvent("game_start", std::move(*parameters));
    // Reached only by a fresh start, as a continued level has already returned. The tutorial
    // picture logs game_start but does not count as the first game.
    if (!IsTutorial(*level.LevelInfo))
        SendOnce("onboarding_game_1_start");
}

// The picture and the placement are taken by value, so that they stay valid after the coroutine
// suspends.
Task<> AnalyticsController::GameplayGameEnd(IGameplay::EndGameVariant variant, LevelInfoPtr picture,
                                            std::string placement)
{
    const LevelProgressDataPtr record = co_await RecordOf(*picture);
    const bool won = variant == IGameplay::EndGameVariant::COMPLETE;
    if (std::optional<AnalyticsParameters> parameters = EndParameters(picture, record, placement))
    {
        // The same set goes out twice, so only the second call may move it. A win logs game_win
        // and then game_end with game_win set to 1; any other variant logs game_fail and then
        // game_end with 0.
        LogEvent(won ? "game_win" : "game_fail", *parameters);
        parameters->emplace("game_win", won ? 1 : 0);
        LogEvent("game_end", std::move(*parameters));
    }
    // The tutorial has logged its end by now, but it neither raises the total nor reaches the
    // milestones.
    if (IsTutorial(*picture))
        co_return;

    ProgressManager& progress = *MainManager::ProgressManager();
    // The total has to be stored before ReportMilestones reads it back: a win at 4 stores 5 and
    // matches custom_game_5. A loss leaves the total as it is and still goes on to the milestones.
    if (won)
        progress.SetTotalFinishedLevels(progress.TotalFinishedLevels() + 1);
    ReportMilestones(picture);
}

void AnalyticsController::ReportMilestones(const LevelInfoPtr& picture)
{
    const int total = MainManager::ProgressManager()->TotalFinishedLevels();
    if (const auto reached = std::ranges::find(Milestones, total, &Milestone::total); reached != std::end(Milestones))
    {
        SendOnce(reached->event, {}, reached->target);
        // The extra event needs both a name in the row and the player's permission. At a total of
        // 10 it follows custom_game_10; at 5 there is none to send.
        if (reached->trackedEvent && IdfaHelper::ATTSuccess())
            SendOnce(reached->trackedEvent);
    }
    TrophyAchieve(picture);

    const int every = RemoteConfigManager::GetInt(RemoteKey::triggering_level);
    // Zero is a multiple of everything, so it is excluded, and the check on the interval comes
    // before the division. With an interval of 5, totals of 5, 10 and 15 match.
    if (total > 0 && every > 0 && total % every == 0)
        LogEvent("completion_n_level", {{"triggering_level", every}});
}

// A quit only logs: it changes no total and reports no milestone.
Task<> AnalyticsController::GameplayGameQuit(LevelInfoPtr picture, std::string placement)
{
    const LevelProgressDataPtr record = co_await RecordOf(*picture);
    if (std::optional<AnalyticsParameters> parameters = QuitParameters(picture, record, placement))
        LogEvent("game_quit", std::move(*parameters));
}

void AnalyticsController::TrophyAchieve(const LevelInfoPtr& picture)
{
    DailyLibrary* calendar = MainManager::ProgressManager()->GetDailyLibrary();
    // Only the daily picture whose index equals SlotsPerDay goes further, so the day's other
    // pictures cannot report a trophy.
    if (!calendar || picture->GameType() != GameType::DAILY || picture->DailyIndex() != DailyMonthPictures::SlotsPerDay)
        return;

    const DateTime day = picture->DailyDate();
    const auto thresholds = DaysToReward(day.Year(), day.Month());
    // The count must equal a threshold exactly, and its position plus one is the trophy's type. If
    // the thresholds were 7, 14 and 21, a count of 14 would be logged as type 2 and a count of 15
    // not at all.
    const auto reached = std::ranges::find(thresholds, calendar->Item(day.Year(), day.Month())->CompletedDaysCount());
    if (reached != thresholds.end())
        LogEvent("custom_trophy_achieve",
                 {{"type", static_cast<int>(reached - thresholds.begin()) + 1}, {"month", day.Month()}});
}

void AnalyticsController::FirstZoom(int zoomType, const LevelInfoPtr& picture, const std::string& placement)
{
    static constexpr std::array Events{GameConstants::FirstZoomFingersKey, GameConstants::FirstZoomButtonKey,
                                       GameConstants::FirstZoomDoubleTapKey};
    AnalyticsParameters parameters{{"open_from", placement}};
    // Zoom types count from 1, so 1 to 3 pick entries 0 to 2 of Events. The range is checked
    // before the index is used, and an unknown type logs nothing.
    if (zoomType < 1 || zoomType > std::ssize(Events) || !Describe(parameters, picture, false))
        return;
    // Locate adds the category even beside a collection; this event carries only one of them, and
    // the collection wins.
    if (parameters.contains("collection_id"))
        parameters.erase("category");
    SendOnce(Events[zoomType - 1], std::move(parameters));
}

// The time limit is left out, so a timed picture is described here without it.
void AnalyticsController::TapOnWinScreen(const LevelInfoPtr& picture, const std::string& action)
{
    if (AnalyticsParameters parameters{{"action", action}}; Describe(parameters, picture, false))
        LogEvent("custom_tap_winscreen", std::move(parameters));
}

// The counters are those of the configured first picture, so no picture has to be passed in.
void AnalyticsController::TutorialEnd(const std::string& action)
{
    const UserDataModel::LevelProgress counters = CountersOf(MainManager::GameConfig()->FirstImageAfterGdpr);
    SendOnce("onboarding_tutorial_end",
             {{"action", action}, {"try", counters.LoseCount}, {"spend_hints", counters.SpendHintsCount}});
}

} // namespace pelmora
