/*
 * Shows the library's banners one at a time, slides on by a timer and lets a drag or a tap take
 * over. `_allBanners` holds every banner made, `_banners` those that have something to show, and
 * `_currentIndex` picks the one in view. A slide moves `_content`; when it ends, `_content`
 * returns to 0 and the banners are laid out anew from the current one, so the row has no end.
 * `Activate` can come before the banners are made or the library is up to date, and the sliding
 * waits for both.
 */
#include "menu/banners/BannerScroller.h"

#include "app/MainManager.h"
#include "content/DataManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Animate.h"
#include "menu/banners/UIDots.h"

#include <algorithm>
#include <cmath>

namespace pelmora
{

namespace
{

constexpr float ShowTime = 3;
constexpr float ChangeTime = 0.5f;
constexpr char Placement[] = "library";

/// Drags are measured in steps of this many pixels.
constexpr float DragDamping = 2.3f;
constexpr float ChangeBannerOffset = 50;
constexpr float ClickOffset = 10;
constexpr double ClickTime = 0.2;

} // namespace

void BannerScroller::OnStart()
{
    _host.StartRoutine(CreateBanners());
}

Routine BannerScroller::CreateBanners()
{
    // One banner is made per frame, which spreads the cost. The loop stays suspended inside
    // `_templates`, so that list must not change until it ends.
    for (const BannerTemplate& make : _templates)
    {
        IBanner& banner = make(*_content);
        banner.RectTransform().SetX(GetNode().Width()).SetActive(false);
        _allBanners.push_back(banner);
        if (_isWaitingForLibrary && _allBanners.size() == 1)
            ShowFirstBanner();
        co_await NextFrame();
    }
    _isInited = true;
}

void BannerScroller::Activate()
{
    StopMove();
    _pointerDown.reset();
    _banners.clear();

    DataManager& data = *MainManager::DataManager();
    data.OnLibraryUpdated.Subscribe(this, &BannerScroller::OnLibraryUpdated);
    // Until the library is up to date only the first banner shows, without sliding.
    // `OnLibraryUpdated` then calls `Activate` again for the full set.
    _isWaitingForLibrary = !data.IsLibraryUpdated();
    if (_isWaitingForLibrary)
        ShowFirstBanner();
    else
        _coWaitAndRunMove = _host.StartRoutine(CoWaitAndRunMove());
}

void BannerScroller::Deactivate()
{
    if (const auto data = MainManager::DataManager())
        data->OnLibraryUpdated.Unsubscribe(this);
    StopMove();
    _pointerDown.reset();
    _isTap = false;
    _isWaitingForLibrary = false;
    _banners.clear();
    for (const Ref<IBanner>& banner : _allBanners)
    {
        if (banner)
            banner->Hide();
    }
}

IBanner* BannerScroller::Current() const
{
    return _banners.empty() ? nullptr : _banners[_currentIndex].Get();
}

void BannerScroller::OnLibraryUpdated()
{
    MainManager::DataManager()->OnLibraryUpdated.Unsubscribe(this);
    Activate();
}

void BannerScroller::ShowFirstBanner()
{
    if (_allBanners.empty())
        return;

    const Ref<IBanner>& first = _allBanners.front();
    first->RectTransform().SetX(0);
    first->UpdateView();
    _currentIndex = 0;
    if (first->RectTransform().IsActiveSelf())
        _banners = {first};
    SetBannersPositions();
}

Routine BannerScroller::CoWaitAndRunMove()
{
    while (!_isInited || !IsActiveAndEnabled() || GetNode().Width() <= 0)
        co_await NextFrame();

    UpdateBanners();
    co_await NextFrame();

    for (const Ref<IBanner>& banner : _allBanners)
    {
        if (banner->RectTransform().IsActiveSelf())
            _banners.push_back(banner);
    }
    _screenWidth = GetNode().Width();
    _currentIndex = 0;
    _dots->SetupDots(Count());
    RunMove();
}

void BannerScroller::UpdateBanners()
{
    for (const Ref<IBanner>& banner : _allBanners)
        banner->UpdateView();

    const auto isReadyContent = [](const Ref<IBanner>& banner) {
        return !banner->IsPromotion() && banner->IsViewUpdate();
    };
    // Moved only once: A, B, C becomes B, C, A, and a second turn would send B to the end as well.
    // A match also proves that the list is not empty, which the rotation relies on.
    if (!_isMovedBonusBanner && std::ranges::any_of(_allBanners, isReadyContent))
        MoveBonusBannerToEnd();
}

/// It leads only while there is nothing else to show.
void BannerScroller::MoveBonusBannerToEnd()
{
    _isMovedBonusBanner = true;
    std::rotate(_allBanners.begin(), _allBanners.begin() + 1, _allBanners.end());
}

void BannerScroller::RunMove()
{
    _coRunMove.Stop();
    SetBannersPositions();
    _dots->SetCurrentDot(_currentIndex);
    if (Count() > 1)
        _coRunMove = _host.StartRoutine(CoRunMove());
}

Routine BannerScroller::CoRunMove()
{
    while (true)
    {
        co_await Seconds(ShowTime);
        _moveTweener = Animate::MoveX(*_content, -_screenWidth, ChangeTime)
                           .SetEase(Ease::InOutQuad)
                           .OnComplete(this, &BannerScroller::UpdatePos);
        // The dot changes 0.25 s into the slide, and the next wait of 3 s starts there too. Slides
        // therefore begin 3.25 s apart, and a banner rests for 2.75 s between them.
        co_await Seconds(ChangeTime / 2);
        _dots->Next();
    }
}

void BannerScroller::UpdatePos()
{
    _currentIndex = IndexAfter(1);
    SetBannersPositions();
}

void BannerScroller::StopMove()
{
    _coWaitAndRunMove.Stop();
    _coRunMove.Stop();
    _moveTweener.Kill();
}

void BannerScroller::SetBannersPositions()
{
    // With three banners, a width of 1000 and index 1, banner 1 lands at 0, banner 2 at 1000 and
    // banner 0 at 2000.
    _content->SetX(0);
    for (int i = 0; i < Count(); ++i)
        _banners[IndexAfter(i)]->RectTransform().SetX(static_cast<float>(i) * _screenWidth);
}

void BannerScroller::OnResized()
{
    if (std::exchange(_screenWidth, GetNode().Width()) == GetNode().Width())
        return;
    _moveTweener.Complete();
    SetBannersPositions();
}

bool BannerScroller::WantsDrag(Vec2 direction) const
{
    return std::abs(direction.x) > std::abs(direction.y);
}

float BannerScroller::DragOffset(const Pointer& pointer) const
{
    // Positive to the left, towards the next banner. A finger going from x 500 to 385 gives 115 /
    // 2.3 = 50, which is enough to change banners.
    return (_clickBannerPos - pointer.position.x) / DragDamping;
}

void BannerScroller::OnPointerDown(const Pointer& pointer)
{
    _isTap = false;
    // A second finger or a press during a slide is ignored here, and its drag and release then
    // fail the comparison with `_pointerDown`.
    if (_pointerDown || _moveTweener.IsActive() || _banners.empty())
        return;

    _pointerDown = pointer.id;
    _clickTime = Time::Now();
    _clickBannerPos = pointer.position.x;
    StopMove();
}

void BannerScroller::OnDrag(const Pointer& pointer)
{
    if (_pointerDown != pointer.id || Count() < 2)
        return;

    // In canvas units, so that the banner follows the finger equally far in a window of any size.
    const float offset = DragOffset(pointer) / GetNode().WorldTransform().Scale().x;
    _content->SetX(-offset);
    // Placed anew on each drag: with two banners the next and the previous are the same one, which
    // has to change sides with the finger.
    offset > 0 ? SetNextBannerPos() : SetPreviousBannerPos();
}

void BannerScroller::SetNextBannerPos()
{
    _banners[IndexAfter(1)]->RectTransform().SetX(_screenWidth);
}

void BannerScroller::SetPreviousBannerPos()
{
    _banners[IndexAfter(-1)]->RectTransform().SetX(-_screenWidth);
}

void BannerScroller::OnPointerUp(const Pointer& pointer)
{
    if (_pointerDown != pointer.id)
        return;

    _pointerDown.reset();
    const float offset = DragOffset(pointer);
    // The page's own scrolling also ends a press this way, so the tap waits for the click that follows a real release.
    _isTap = std::abs(offset) < ClickOffset && Time::Now() - _clickTime < ClickTime;
    // From 10 up to 50 it is neither a tap nor a change, and the banner slides back. A still press
    // takes this way too, because the end of the slide restarts the timer that `OnPointerDown`
    // stopped.
    if (std::abs(offset) < ChangeBannerOffset)
        ShowBanner(0);
    else if (Count() > 1)
        offset > 0 ? ShowNextBanner() : ShowPreviousBanner();
}

void BannerScroller::FinishTap()
{
    if (std::exchange(_isTap, false) && Current())
        Current()->OnClick(Placement);
}

void BannerScroller::ShowBanner(int steps)
{
    const float distance = static_cast<float>(steps) * _screenWidth;
    // The index changes before the slide, unlike in the timed move. At the end `RunMove` puts both
    // the target and `_content` at 0, so the picture does not jump.
    _currentIndex = IndexAfter(steps);
    Current()->RectTransform().SetX(distance);
    _dots->SetCurrentDot(_currentIndex);
    _moveTweener = Animate::MoveX(*_content, -distance, ChangeTime).OnComplete(this, &BannerScroller::RunMove);
}

} // namespace pelmora
