/*
 * Walks a picture through a list of gates until its level is launched or a gate ends the attempt.
 * The builder methods append steps to a shared `Attempt` or set its callbacks, and `Run` calls the
 * first step. A step receives `next`, which runs the one after it: the step calls it at once,
 * hands it to a dialog, or drops it, and then the attempt stops there. Steps run in the order
 * listed and nothing is rolled back, so checks belong before payments and the launch comes last.
 */
#include "menu/access/PictureAccess.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/GameConfig.h"
#include "content/documents/LevelInfo.h"
#include "content/network/NetworkConnection.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/scene/Node.h"
#include "foundation/routines/TaskHelper.h"
#include "menu/library/CategoriesPanel.h"
#include "platform/ads/LoadedAdRecord.h"
#include "play/GameManager.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "progress/UnlockSource.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "progress/currency/ShopContainer.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/dialogs/AdsNotReadyYetWindow.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/dialogs/RestartWindow.h"
#include "ui/windows/WindowsManager.h"
#include "windows/access/GetPremiumLevelWindow.h"
#include "windows/access/NotEnoughEnergyWindow.h"
#include "windows/access/NotEnoughLivesWindow.h"
#include "windows/access/SpecialLevelWindow.h"
#include "windows/access/TimeLevelTutorialWindow.h"

#include <vector>

namespace pelmora
{

namespace
{

using GameType = IGameplay::GameType;

ProgressManager& Progress()
{
    return *MainManager::ProgressManager();
}

bool IsSpecial(const LevelInfo& picture)
{
    return picture.IsHardMode() && !picture.FromBook();
}

bool IsLockedPremium(const LevelInfo& picture)
{
    return picture.GameType() == GameType::PREMIUM && !Progress().IsUnlockedLevel(picture.key);
}

void EraseProgress(const LevelInfoPtr& picture)
{
    Progress().ResetLevelLoseCount(picture);
    if (picture->FromBook())
        Progress().DeleteBookImageProgress(picture);
    else
        Progress().DeleteImageProgress(picture);
}

// The callback is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the caller has returned during the wait.
Task<> AfterTick(Callback callback)
{
    co_await TaskHelper::WaitTick();
    callback();
}

} // namespace

// The state of one attempt, shared by the builder and the callbacks of open dialogs. What `From`
// returns holds a shared pointer, so the attempt lasts while something may still continue it, and
// goes when the last holder lets go.
struct PictureAccess::Attempt : std::enable_shared_from_this<Attempt>
{
    /// Runs the steps from that one on, whenever it is called.
    Callback From(size_t step)
    {
        // The owner is checked at the time of the call, so a dialog answered after the screen has
        // gone does nothing. Running past the end is normal: with three steps, step 2 gets
        // `From(3)`, which just returns.
        return [self = shared_from_this(), step] {
            if (step >= self->steps.size() || !self->owner.IsAlive())
                return;
            self->current = step;
            self->steps[step](*self, self->From(step + 1));
        };
    }

    /// Comes back to the step that is running.
    Callback Again() { return From(current); }

    Callback Guarded(Callback callback) const
    {
        // Holds the owner's handle but not the attempt, so a screen's callback does not prolong
        // the attempt.
        return [life = owner, callback] {
            if (life.IsAlive())
                Call(callback);
        };
    }

    void Changed() const { Guarded(refresh)(); }

    void PayEnergy(const Shortage& shortage, Callback next)
    {
        // Paid for already, perhaps in an earlier attempt that ended at a later gate, so it passes
        // without spending again.
        if (Progress().IsUnlockedLevelEnergy(picture->key))
            return next();
        energy->Spend(
            [this, next] {
                // Recorded before the next step, so that the price counts as paid even if a later
                // gate ends the attempt.
                SaveUnlockLevel();
                next();
            },
            [this, shortage] { Offer<NotEnoughEnergyWindow>(shortage); });
    }

    /// The picture's price in energy is paid for good.
    void SaveUnlockLevel() const
    {
        Progress().UnlockLevelEnergy(picture->key);
        Changed();
    }

    template <class Window>
    void Offer(const Shortage& shortage)
    {
        Window* window = windows->GetWindow<Window>();
        // `Again` is taken while this step is still the current one, so by default enough energy
        // or lives lead back to the same check and not past it.
        const Callback onEnough = shortage.onEnough ? Guarded(shortage.onEnough) : Again();
        Guarded(onShowShortage)();
        if (shortage.replacesTopWindow)
            windows->CloseLastAndOpenNext(window);
        else
            windows->ShowWindow(window);

        const auto onClosed = [closing = Guarded(onCloseShortage), closed = Guarded(shortage.onClosed)] {
            closing();
            closed();
        };
        window->Initialize(onClosed, onEnough);
    }

    Owner owner;
    LevelInfoPtr picture;
    Callback onShowShortage;
    Callback onCloseShortage;
    Callback refresh;
    std::vector<std::function<void(Attempt&, Callback)>> steps;
    // Index of the step that was started last. A step that needs `Again` has to ask for it before
    // calling `next`, which moves the index on.
    size_t current = 0;

    Inject<WindowsManager> windows;
    Inject<GameManager> launcher;
    Inject<AdsManager> ads;
    Inject<AnalyticsController> analytics;
    Inject<EnergyController> energy;
    Inject<LivesController> lives;
    Inject<ShopContainer> shop;
};

PictureAccess::PictureAccess(Owner owner, LevelInfoPtr picture) : _attempt(std::make_shared<Attempt>())
{
    _attempt->owner = std::move(owner);
    _attempt->picture = std::move(picture);
}

bool PictureAccess::IsUntouchedSpecial(const LevelInfoPtr& picture)
{
    return IsSpecial(*picture) && !Progress().IsStarted(picture) && !Progress().IsImageFinished(picture);
}

bool PictureAccess::IsLockedSpecial(const LevelInfoPtr& picture)
{
    return IsUntouchedSpecial(picture) && !Progress().IsUnlockedLevel(picture->key) &&
           !RemoteConfigManager::GetBool(RemoteKey::disable_premium_levels);
}

PictureAccess& PictureAccess::WithTopPanel(Ref<Node> panel)
{
    const auto show = [panel](bool shown) {
        if (panel)
            panel->SetActive(shown);
    };
    // Fills the same two callbacks as `AroundShortages`, so whichever of the two methods is called
    // last wins. The panel is tested at each call, since it may be missing by then.
    return AroundShortages([show] { show(false); }, [show] { show(true); });
}

PictureAccess& PictureAccess::AroundShortages(Callback onShow, Callback onClose)
{
    _attempt->onShowShortage = std::move(onShow);
    _attempt->onCloseShortage = std::move(onClose);
    return *this;
}

PictureAccess& PictureAccess::OnChanged(Callback refresh)
{
    _attempt->refresh = std::move(refresh);
    return *this;
}

PictureAccess& PictureAccess::CheckConnection()
{
    return CheckConnection({});
}

PictureAccess& PictureAccess::CheckConnection(Offline offline)
{
    return Add([offline](Attempt& attempt, Callback next) {
        // A packaged picture passes offline only if the screen allows it. Otherwise `onContinue`
        // replaces the check and does not call `next`; without it the dialog leads back to this
        // check, which opens the dialog again while there is still no connection.
        if (NetworkConnection::IsConnected() ||
            (offline.packagedPass && MainManager::GameConfig()->IsStreamingFile(attempt.picture->key)))
            return next();
        attempt.windows->OpenWindow<NotConnectionWindow>()->Initialize(
            offline.onContinue ? attempt.Guarded(offline.onContinue) : attempt.Again(),
            attempt.Guarded(offline.onClose));
    });
}

PictureAccess& PictureAccess::RequireVideo()
{
    return Add([](Attempt& attempt, Callback next) {
        if (attempt.ads->HasRewarded())
            return next();
        attempt.windows->OpenWindow<AdsNotReadyYetWindow>();
    });
}

PictureAccess& PictureAccess::WatchVideo(RewardedPlacement placement)
{
    return Add([placement](Attempt& attempt, Callback next) { attempt.ads->ShowRewardedVideo(placement, next); });
}

PictureAccess& PictureAccess::IntroduceSpecial(bool withImageBlock)
{
    return Add([withImageBlock](Attempt& attempt, Callback next) {
        if (!SpecialLevelWindow::IsTimeToShow())
            return next();
        attempt.windows->OpenWindow<SpecialLevelWindow>()->Initialize(attempt.picture, next, withImageBlock);
    });
}

PictureAccess& PictureAccess::ReportSpecial()
{
    return Add([](Attempt& attempt, Callback next) {
        // The rest of the list runs first, as far as it gets without waiting, and the report
        // follows. If a later step opens a dialog, the report does not wait for its answer.
        next();
        if (!IsSpecial(*attempt.picture))
            return;
        const platform::LoadedAdRecord* ad = attempt.ads->GetAdInfo(AdType::Rewarded);
        attempt.analytics->RewardedLevelConvert(PurchaseParams::Video(ad ? ad->Revenue : 0),
                                                PurchaseParams::Units("spec_level", attempt.picture->key));
    });
}

PictureAccess& PictureAccess::RecordSpecial()
{
    return Add([](Attempt& attempt, Callback next) {
        // Ordinary and already unlocked pictures go straight on, so nothing is unlocked or
        // refreshed twice.
        if (IsSpecial(*attempt.picture) && !Progress().IsUnlockedLevel(attempt.picture->key))
        {
            Progress().UnlockLevel(attempt.picture->key, UnlockSource::SpecialLevel);
            attempt.Changed();
        }
        next();
    });
}

PictureAccess& PictureAccess::EarnSpecial()
{
    return IntroduceSpecial().RequireVideo().WatchVideo(RewardedPlacement::special_reward).ReportSpecial();
}

PictureAccess& PictureAccess::OfferPremium()
{
    return Add([](Attempt& attempt, Callback next) {
        if (!IsLockedPremium(*attempt.picture))
            return next();
        attempt.windows->OpenWindow<GetPremiumLevelWindow>()->Initialize(attempt.picture, next, {}, false);
    });
}

PictureAccess& PictureAccess::UnlockPremiumLevel(Callback onShort)
{
    return Add([onShort](Attempt& attempt, Callback next) {
        // With coin levels switched off remotely, a locked picture passes without paying and
        // without being recorded as unlocked.
        if (!IsLockedPremium(*attempt.picture) || RemoteConfigManager::GetBool(RemoteKey::disable_coins_levels))
            return next();
        const int price = RemoteConfigManager::GetInt(RemoteKey::price_of_premium_level);
        if (!attempt.shop->UseCurrencyCount(CurrencyType::Coin, price))
            return Call(onShort);

        const std::string& key = attempt.picture->key;
        Progress().UnlockLevel(key, UnlockSource::PremiumLevel);
        attempt.analytics->RewardedPremiumLevelConvert(
            PurchaseParams::Coins(price), PurchaseParams::Units(GameConstants::AnalyticsPremiumLevelKey, key));
        attempt.Changed();
        next();
    });
}

PictureAccess& PictureAccess::IntroduceTimed(bool withImageBlock)
{
    return Add([withImageBlock](Attempt& attempt, Callback next) {
        // Any one of the three lets the player pass. As a finished picture is among them, this
        // step has to come after `ConfirmRestart` if the explanation is wanted on a replay.
        if (attempt.picture->GameType() != GameType::TIME || Progress().IsImageFinished(attempt.picture) ||
            ApplicationData::TimeLevelOpened())
            return next();
        attempt.windows->OpenWindow<TimeLevelTutorialWindow>()->Initialize(attempt.picture, next, withImageBlock);
    });
}

PictureAccess& PictureAccess::ConfirmRestart()
{
    return Add([](Attempt& attempt, Callback next) {
        if (!Progress().IsImageFinished(attempt.picture))
            return next();
        attempt.windows->OpenWindow<RestartWindow>()->Initialize([self = attempt.shared_from_this(), next] {
            EraseProgress(self->picture);
            // The refresh and the following steps come a tick after the erasing. Both check the
            // owner, so neither happens if the screen closes in between.
            AfterTick([self, next] {
                self->Changed();
                next();
            });
        });
    });
}

PictureAccess& PictureAccess::PayEnergy()
{
    return PayEnergy({});
}

PictureAccess& PictureAccess::PayEnergy(Shortage shortage)
{
    return Add([shortage](Attempt& attempt, Callback next) { attempt.PayEnergy(shortage, next); });
}

PictureAccess& PictureAccess::SpendEnergy()
{
    return Add([](Attempt& attempt, Callback next) {
        if (attempt.picture->IsHardMode() || attempt.picture->GameType() == GameType::BONUS)
            return next();
        attempt.PayEnergy({}, next);
    });
}

PictureAccess& PictureAccess::CheckLives()
{
    return CheckLives({});
}

PictureAccess& PictureAccess::CheckLives(Shortage shortage)
{
    return Add([shortage](Attempt& attempt, Callback next) {
        // Only asks, and takes no life itself. When the dialog reports enough, the default is to
        // ask again, so going on still depends on this answer.
        if (!attempt.lives->IsTimeToShowNotEnough(attempt.picture))
            return next();
        attempt.Offer<NotEnoughLivesWindow>(shortage);
    });
}

PictureAccess& PictureAccess::Then(Step step)
{
    return Add([step](Attempt&, Callback next) { step(next); });
}

PictureAccess& PictureAccess::Do(Callback action)
{
    return Then([action](Callback next) {
        // If the action ends the owner, `next` notices and the list stops here.
        action();
        next();
    });
}

PictureAccess& PictureAccess::Launch(std::string placement, Callback onLoaded)
{
    return Add([placement, onLoaded](Attempt& attempt, Callback next) {
        // The next step follows at once, without waiting for the level to load; `onLoaded` is left
        // to the launcher and reaches the screen only while the owner is alive.
        attempt.launcher->StartGame(attempt.picture, placement, attempt.Guarded(onLoaded));
        next();
    });
}

PictureAccess& PictureAccess::LaunchFromCategory()
{
    return Add([](Attempt& attempt, Callback next) {
        attempt.launcher->StartGame(attempt.picture, std::string(CategoriesPanel::CategoryKey()), {});
        next();
    });
}

PictureAccess& PictureAccess::LaunchNext(std::string placement)
{
    return Add([placement](Attempt& attempt, Callback next) {
        attempt.launcher->StartNextGame(attempt.picture, placement);
        next();
    });
}

void PictureAccess::Run()
{
    // Without a picture no step runs, so the steps need not test for it.
    if (_attempt->picture)
        _attempt->From(0)();
}

PictureAccess& PictureAccess::Add(std::function<void(Attempt&, Callback)> step)
{
    // Steps have to be complete before `Run`: they are called in place, and a growing vector could
    // move them from under the one that is running.
    _attempt->steps.push_back(std::move(step));
    return *this;
}

} // namespace pelmora
