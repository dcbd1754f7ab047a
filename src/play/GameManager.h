#pragma once

#include "engine/core/Cancellation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "foundation/GameEnums.h"
#include "play/launch/PopUpCounter.h"
#include "progress/ProgressTypes.h"
#include "windows/access/GiftWindow.h"

namespace pelmora
{

class EventInfo;
class GameController;
class Level;
class LoaderAnimation;
class TweenController;
class WindowsManager;

/// Launches pictures: it switches to the game screen, loads the level and hands it to the level controller.
/// It also opens the pop-ups that the menu and the win screens ask for.
class GameManager : public Component
{
public:
    /// A link has opened a picture or unlocked one. The library page reads and clears it.
    bool FromDeepLink = false;

    void StartGame(LevelInfoPtr levelInfo, std::string placement, Callback onLoaded = {});
    /// From a win screen.
    void StartNextGame(LevelInfoPtr levelInfo, std::string placement);
    void StartTutorial(std::string placement, bool fast);
    /// Says that the picture cannot be played, and then returns to the menu.
    void ShowLoadFailure();

    void ShowRateUs(Callback onComplete);
    /// `onClosed` runs at once when no gift is due.
    void TryShowGift(GiftWindow::Placement placement, Callback onClosed);
    /// `onComplete` runs at once when no event's prize is waiting.
    void ShowEventReward(Callback onComplete = {});
    /// The event whose end is to be announced, or null.
    std::shared_ptr<EventInfo> IsTimeToShowEventTimeOver() const;
    void ShowEventTimeOver(const std::shared_ptr<EventInfo>& lastEvent);
    /// Unlocks and announces the bonus picture that a link has asked for, once the library is there.
    void CheckBonusImage(bool fromDeepLink);
    void ChangeCoinsPanelState(bool shown);

    // The reminder of an unfinished collection.
    int PopUpShowCount() const { return _popUpCounter.ShowCount(); }
    int GameDayLoginForPopUp() const { return _popUpCounter.LoginDays(); }
    void PopUpShow() { _popUpCounter.CountShowing(); }
    void ResetUserLogin() { _popUpCounter.ResetLogins(); }

    /// Freezes this player's energy and lives switches.
    static void SaveEnergyLivesDefaultValues(GameEnums::AbTestPlacement placement);

protected:
    void OnStart() override;

private:
    using OnLoaded = std::function<void(std::shared_ptr<Level>)>;

    /// Whether the picture can be loaded; if not, the player is told.
    bool Admit(const LevelInfoPtr& picture, Callback retry);
    Routine LoadWithProgress(LevelInfoPtr picture, OnLoaded onLoaded);
    void Load(const LevelInfoPtr& picture, std::string placement, OnLoaded onLoaded);
    void RequestLevel(const std::string& key, OnLoaded onLoaded);
    void RequestPreview(const std::string& key);
    void BeginLoad(const LevelInfo& picture, std::string placement);
    void OnProgress(float progress);
    void ShowLoadingWindow();
    void CancelLoad();
    /// A picture that could not be opened leaves the library where it was, as a played one does.
    void KeepLibraryPlace() const;
    LoaderAnimation& Loader();
    Routine AnnounceBonusImage(bool fromDeepLink);

    Inject<WindowsManager> _windowsManager;
    Inject<GameController> _gameController;
    Inject<TweenController> _tweenController;
    Ref<LoaderAnimation> _loaderAnimation;

    /// Cancelled when the load has ended, however it did.
    CancellationSource _loadCancellation;
    std::string _loadingKey;
    std::string _loadingPlacement;
    float _loadingProgress = 0;
    PopUpCounter _popUpCounter;
};

} // namespace pelmora
