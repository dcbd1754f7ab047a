#pragma once

#include "engine/canvas/input/HitArea.h"
#include "engine/tween/Tween.h"
#include "menu/banners/IBanner.h"

#include <functional>
#include <optional>
#include <vector>

namespace pelmora
{

class UIDots;

/// The carousel above the library: it turns to the next banner every few seconds, follows swipes, and hands a short
/// tap to the banner on screen. Give its node the page's full width and `Height`; it keeps its own margins.
class BannerScroller : public HitArea
{
public:
    /// The banners with the dots beneath them.
    static constexpr float Height = 470;

    using BannerTemplate = std::function<IBanner&(Node& parent)>;

    /// With the game's own banners.
    BannerScroller();
    explicit BannerScroller(std::vector<BannerTemplate> templates) : _templates(std::move(templates)) {}

    /// Starts it, or starts it over, with the banners that have something to show now.
    void Activate();
    void Deactivate();

    /// The banner on screen, or null.
    IBanner* Current() const;

    bool HandlesPress() const override { return true; }
    bool HandlesDrag() const override { return true; }
    bool WantsDrag(Vec2 direction) const override;
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer&) override { FinishTap(); }
    void OnEndDrag(const Pointer&) override { FinishTap(); }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnDisable() override { Deactivate(); }
    void OnResized() override;

private:
    Routine CreateBanners();
    void OnLibraryUpdated();
    void ShowFirstBanner();
    Routine CoWaitAndRunMove();
    void UpdateBanners();
    void MoveBonusBannerToEnd();

    void RunMove();
    Routine CoRunMove();
    void UpdatePos();
    void StopMove();
    void SetBannersPositions();
    /// Slides that many banners on, or with 0 back into place, and resumes the rotation.
    void ShowBanner(int steps);
    void ShowNextBanner() { ShowBanner(1); }
    void ShowPreviousBanner() { ShowBanner(-1); }
    // While a finger drags, the banner that it pulls in waits beside the one on screen.
    void SetNextBannerPos();
    void SetPreviousBannerPos();
    void FinishTap();

    int Count() const { return static_cast<int>(_banners.size()); }
    int IndexAfter(int steps) const { return (_currentIndex + steps + Count()) % Count(); }
    float DragOffset(const Pointer& pointer) const;

    std::vector<BannerTemplate> _templates;
    std::vector<Ref<IBanner>> _allBanners;
    /// Those that are shown. Empty until an activation has set them up.
    std::vector<Ref<IBanner>> _banners;
    Ref<Node> _content;
    Ref<UIDots> _dots;
    float _screenWidth = 0;
    int _currentIndex = 0;

    /// Not the component's own host, which would drop a routine when the page is hidden.
    RoutineRunner _host;
    RoutineHandle _coRunMove;
    RoutineHandle _coWaitAndRunMove;
    Tween _moveTweener;

    /// The finger that holds the carousel.
    std::optional<int> _pointerDown;
    double _clickTime = 0;
    float _clickBannerPos = 0;
    bool _isTap = false;
    bool _isInited = false;
    bool _isWaitingForLibrary = false;
    bool _isMovedBonusBanner = false;
};

} // namespace pelmora
