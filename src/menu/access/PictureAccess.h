#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Types.h"
#include "progress/ProgressTypes.h"
#include "services/ads/AdPlacements.h"

#include <functional>
#include <memory>
#include <string>

namespace pelmora
{

class Node;

/// The gates between a tap on a picture and its level. A screen lists the ones that it wants and runs them; each
/// passes, waits for a dialog, or ends the attempt. What was paid on the way stays paid.
///
///     PictureAccess(this,
///     picture).CheckConnection().ConfirmRestart().PayEnergy().CheckLives().Launch("collection").Run();
///
/// The attempt lives on in the callbacks of its dialogs, and ends with its owner.
class PictureAccess
{
public:
    /// Calls `next` to let the player through, now or later.
    using Step = std::function<void(Callback next)>;

    struct Offline
    {
        /// Packaged pictures need no connection.
        bool packagedPass = false;
        /// Takes the place of checking again.
        Callback onContinue;
        Callback onClose;
    };

    /// About the dialog that offers energy or lives.
    struct Shortage
    {
        /// It takes the top window's place instead of opening over it.
        bool replacesTopWindow = false;
        /// Runs whenever it has hidden, on the way to success too.
        Callback onClosed;
        /// Takes the place of checking again and going on.
        Callback onEnough;
    };

    PictureAccess(Owner owner, LevelInfoPtr picture);

    /// A hard picture outside the collections that the player has never opened.
    static bool IsUntouchedSpecial(const LevelInfoPtr& picture);
    /// The same, not unlocked yet, while special pictures cost a video.
    static bool IsLockedSpecial(const LevelInfoPtr& picture);

    /// The screen's counters, which are hidden while a dialog with its own is open.
    PictureAccess& WithTopPanel(Ref<Node> panel);
    /// The same for a screen that makes way for that dialog itself.
    PictureAccess& AroundShortages(Callback onShow, Callback onClose);
    /// Told when a step has changed what the picture's cell or button shows.
    PictureAccess& OnChanged(Callback refresh);

    PictureAccess& CheckConnection();
    PictureAccess& CheckConnection(Offline offline);

    /// Ends with a notice unless a rewarded video is ready.
    PictureAccess& RequireVideo();
    /// Goes on at the reward. It does not ask first whether a video is ready.
    PictureAccess& WatchVideo(RewardedPlacement placement);
    /// Explains special pictures, the first few times.
    PictureAccess& IntroduceSpecial(bool withImageBlock = true);
    /// Reports that a video bought a special picture, once the following steps have had their turn.
    PictureAccess& ReportSpecial();
    /// Records the unlock of a special picture, which the launcher does otherwise.
    PictureAccess& RecordSpecial();
    /// The usual way to a locked special picture: `IntroduceSpecial`, `RequireVideo`, `WatchVideo`, `ReportSpecial`.
    PictureAccess& EarnSpecial();

    /// Sells a locked premium picture in a dialog.
    PictureAccess& OfferPremium();
    /// Takes its price without asking. When coins are short, `onShort` is told and the attempt ends.
    PictureAccess& UnlockPremiumLevel(Callback onShort = {});

    /// Explains timed pictures, once, unless this one is finished.
    PictureAccess& IntroduceTimed(bool withImageBlock = true);
    /// Asks before a finished picture is started over, and erases its progress.
    PictureAccess& ConfirmRestart();

    PictureAccess& PayEnergy();
    PictureAccess& PayEnergy(Shortage shortage);
    /// Hard and bonus pictures pass for nothing.
    PictureAccess& SpendEnergy();
    PictureAccess& CheckLives();
    PictureAccess& CheckLives(Shortage shortage);

    /// A step of the screen's own.
    PictureAccess& Then(Step step);
    /// The same for one that always passes.
    PictureAccess& Do(Callback action);

    PictureAccess& Launch(std::string placement, Callback onLoaded = {});
    /// Under the library's category, as it is at that moment.
    PictureAccess& LaunchFromCategory();
    /// From a result screen.
    PictureAccess& LaunchNext(std::string placement);

    void Run();

private:
    struct Attempt;

    PictureAccess& Add(std::function<void(Attempt&, Callback next)> step);

    std::shared_ptr<Attempt> _attempt;
};

} // namespace pelmora
