/*
 * Answers the driver's questions about the game by reading its live objects: the stage, the window
 * and progress managers, the field and the shop. It keeps nothing between calls, so an answer
 * holds only for the moment it was asked. Much of the game may not exist yet while it loads, so
 * pointers are checked first, and a missing part gives an empty answer or, for the screen,
 * "Splash".
 */
#include "drive/GameProbe.h"

#include "app/MainManager.h"
#include "app/splash/SplashScreen.h"
#include "content/DataManager.h"
#include "content/documents/LevelInfo.h"
#include "engine/canvas/input/Input.h"
#include "engine/scene/Stage.h"
#include "play/field/Field.h"
#include "play/markers/ZoneCircle.h"
#include "progress/ProgressManager.h"
#include "progress/UserDataModel.h"
#include "progress/currency/ShopContainer.h"
#include "services/ads/house/HouseAds.h"
#include "ui/lists/BaseInfoView.h"
#include "ui/views/TweenController.h"
#include "ui/windows/WindowsManager.h"
#include "windows/tutorial/TutorialWindow.h"

namespace pelmora::drive::GameProbe
{

namespace
{

// The ad service may be absent, which counts as no ad.
bool IsAdShowing()
{
    const Inject<HouseAds> ads;
    return ads && ads->IsFullScreenShowing();
}

void AddKeys(const ProgressManager::PictureSet& pictures, std::vector<std::string>& keys)
{
    for (const LevelInfoPtr& picture : pictures)
        keys.push_back(picture->Key());
}

} // namespace

std::string ScreenName()
{
    // A splash that is not on the stage yet is treated like one still showing, so callers never
    // see "Menu" before the splash has come and gone.
    const SplashScreen* splash = Stage::Current().Find<SplashScreen>();
    if (!splash || splash->IsShowing())
        return "Splash";
    return TweenController::CurrentScreen() == TweenController::ScreenType::Game ? "Game" : "Menu";
}

std::vector<std::string> OpenWindows()
{
    const Ref<WindowsManager>& windows = MainManager::WindowsManager();
    std::vector<std::string> names = windows ? windows->OpenedNames() : std::vector<std::string>();
    // Neither the tutorial nor the ad is taken from the window manager's list. The tutorial goes
    // in at the front, which is the bottom of the order, and the ad at the end, which is the top.
    if (TutorialWindow::IsOpened)
        names.insert(names.begin(), "TutorialWindow");
    if (IsAdShowing())
        names.emplace_back("FullScreenAd");
    return names;
}

bool IsInputLocked()
{
    // While a full-screen ad shows, disabled input is not reported as a lock; the ad appears among
    // the windows instead.
    return !Input::Current().IsEnabled() && !IsAdShowing();
}

std::string KeyOf(const Node& control)
{
    // Searches up the parents, so a button deep inside a cell still answers with that cell's key.
    const InfoView* cell = control.GetInParents<InfoView>();
    return cell ? cell->Key() : std::string();
}

std::optional<LevelState> CurrentLevel()
{
    const Inject<Field> field;
    // A field without zones has no level to report, even if the field itself exists.
    if (!field || !field->HasZones())
        return std::nullopt;
    LevelState level{.key = field->LevelKey(), .zones = {}};
    // Markers give world positions, which are flipped into window pixels: on a screen 975 high, y
    // 900 becomes 75.
    for (const Ref<ZoneCircle>& marker : field->Zones())
        level.zones.push_back({FlipY(marker->GetNode().WorldPosition()), marker->IsCompleted()});
    return level;
}

std::optional<Possessions> CurrentPossessions()
{
    const ProgressManager* progress = MainManager::ProgressManager().Get();
    const DataManager* data = MainManager::DataManager().Get();
    const Ref<ShopContainer> shop = ShopContainer::Instance();
    // One missing part empties the whole answer, so a caller never mistakes a half-loaded game for
    // a player who owns nothing.
    if (!progress || !data || !data->UserData() || !shop)
        return std::nullopt;
    const UserDataModel& user = *data->UserData();
    Possessions owned{.coins = shop->GetCurrencyCount(CurrencyType::Coin),
                      .hints = shop->GetCurrencyCount(CurrencyType::Hint),
                      .unlockedBooks = user.UnlockedBooks,
                      .completedBooks = user.CompletedBooks};
    // Both sets go into one list, the second after the first, and a key found in both would appear
    // twice.
    AddKeys(progress->GetFinishedImages(), owned.finished);
    AddKeys(progress->GetFinishedBookLevel(), owned.finished);
    for (const auto& [key, source] : user.UnlockedImages)
        owned.unlockedPictures.push_back(key);
    return owned;
}

} // namespace pelmora::drive::GameProbe
