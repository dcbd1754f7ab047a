#include "play/launch/LinkOpener.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/LibraryManager.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "menu/daily/DailyLevelsSubtab.h"
#include "play/GameManager.h"
#include "progress/ProgressManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/views/TweenController.h"
#include "windows/tutorial/TutorialWindow.h"

namespace pelmora
{

namespace
{

constexpr float StepDelay = 0.5f;

bool NamesNothing(const std::string& value)
{
    return value.empty() || Text::Contains(value, "none");
}

bool IsPlayerBusy()
{
    return TutorialWindow::IsOpened || TweenController::CurrentScreen() == TweenController::ScreenType::Game;
}

void ReportNotification(const std::string& key)
{
    if (NamesNothing(key))
        return;
    AnalyticsController::StartSessionFromNotification = true;
    Inject<AnalyticsController>()->OpenedByNotification(key);
}

} // namespace

LinkOpener::LinkOpener(GameManager& gameManager) : _gameManager(gameManager) {}

void LinkOpener::OnCreated()
{
    DeepLinksManager::Instance().OnReceiveDynamicLinkHandle.Subscribe(
        this,
        [this](const std::string& link, const DeepLinksManager::Query& query) { StartRoutine(Open(link, query)); });
}

Routine LinkOpener::Open(std::string link, DeepLinksManager::Query query)
{
    co_await Seconds(StepDelay);
    // The kinds are told apart by their host, so that a value such as "key=homepage" cannot change what a link
    // does; a source may be named anywhere in a link of any other host.
    const std::string host = DeepLinksManager::HostOf(link);
    if (host == "page")
        OpenBonusPicture(query.GetOr("id"));
    else if (host == "notification")
    {
        ReportNotification(query.GetOr("key"));
        StartRoutine(OpenPicture(query.GetOr("level_id")));
    }
    else if (Text::Contains(link, "from") && query.contains("id"))
        Inject<AnalyticsController>()->OpenedByDeeplinkFrom(query.at("id"));
}

void LinkOpener::OpenBonusPicture(const std::string& key)
{
    if (NamesNothing(key))
        return;
    // Otherwise it waits there until the library page looks.
    Preferences::SetString(GameConstants::UnhideBonusImageKey, key);
    if (!IsPlayerBusy())
        _gameManager->CheckBonusImage(true);
}

Routine LinkOpener::OpenPicture(std::string key)
{
    co_await Until([] { return MainManager::LibraryManager()->Ready(); });
    ProgressManager& progress = *MainManager::ProgressManager();
    const LevelInfoPtr picture = progress.GetLevelInfo(key);
    if (!picture || IsPlayerBusy())
        co_return;

    _gameManager->FromDeepLink = true;
    co_await Seconds(StepDelay);
    if (IsPlayerBusy())
        co_return;
    // The daily win screen counts and continues on the selected day, which the page or the banner would have set.
    if (picture->GameType() == IGameplay::GameType::DAILY && picture->DailyDate() != DateTime::MinValue())
        DailyLevelsSubtab::SetSelectedDateTime(picture->DailyDate().Date());
    if (progress.IsImageFinished(picture))
    {
        progress.ResetLevelLoseCount(picture);
        picture->FromBook() ? progress.DeleteBookImageProgress(picture) : progress.DeleteImageProgress(picture);
    }
    _gameManager->StartGame(picture, "none");
}

} // namespace pelmora
