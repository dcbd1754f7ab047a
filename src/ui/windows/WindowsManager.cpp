/*
 * Keeps a stack of windows and turns animated shows and closes into sequences of window, shadow
 * and banner steps. Such a call first finishes the transitions that move the windows it needs,
 * then takes a new turn, changes `_windows`, calls the start hooks and records the sequence with
 * `Track`. `_away` marks open windows that are out of sight, so that a close knows what to bring
 * back. Hooks and callbacks may open or close windows themselves, so the stack is read again after
 * them, and a reveal whose turn has been overtaken is skipped.
 */
#include "ui/windows/WindowsManager.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/tween/Animate.h"
#include "services/ads/AdsManager.h"
#include "ui/screen/Screen.h"
#include "ui/windows/WindowShadow.h"

#include <cxxabi.h>

namespace pelmora
{

namespace
{

constexpr int MIN_ORDER = 10;
/// One for the window and one for the shadow beneath it.
constexpr int OrdersPerWindow = 2;

// Such a window vanishes in one step. A full-background one slides away instead, and only when the
// window that covers it is full-background too.
bool HidesAtOnceWhenCovered(const BaseWindow& covered)
{
    return !covered.FullBackground && covered.HidePrevious;
}

/// The covered window, if `window` takes it out of sight.
BaseWindow* Displaced(BaseWindow* covered, const BaseWindow& window)
{
    return covered && (HidesAtOnceWhenCovered(*covered) || window.FullBackground) ? covered : nullptr;
}

/// Appends a hide animation, with the window's `OnHidden` at its end.
void AppendHide(const Sequence& sequence, BaseWindow& window, const Sequence& hide)
{
    // Both callers pass an empty sequence, so the duration of the hide is also the time at which
    // it ends.
    sequence.Append(hide).InsertCallback(hide.Duration(), Guard(&window, &BaseWindow::OnHidden));
}

} // namespace

void WindowsManager::OnCreated()
{
    _mainCanvas = GetNode()
                      .Add<Canvas>()
                      .ExpandFrom(GameConstants::CanvasSize, GameConstants::ShortestCanvasHeight)
                      .SetSortingOrder(MIN_ORDER);
    _shadow = GetNode().AddChild<WindowShadow>("Shadow");
    Restack();
    SetCanvasesEnabled(false);
}

// The list is emptied before the kills, so nothing that a kill sets off can change the list being
// walked.
void WindowsManager::OnDestroy()
{
    // The input lock outlives the scene.
    for (const Transition& transition : std::exchange(_transitions, {}))
        transition.sequence.Kill();
}

void WindowsManager::Initialize()
{
    MainManager::SetWindowsManager(this);
}

// Gives the bare class name, which serves as cache key and node name: `pelmora::ShopWindow`
// becomes `ShopWindow`. Without a colon, `rfind` returns `npos`, which wraps to 0 when 1 is added,
// and the whole name stays. Window classes in different namespaces therefore need different names.
// The demangled buffer comes from `malloc`, hence `std::free`.
std::string WindowsManager::ClassName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    return name.substr(name.rfind(':') + 1);
}

BaseWindow* WindowsManager::FindCached(const std::string& name)
{
    const auto cached = _cacheWindows.find(name);
    BaseWindow* window = cached == _cacheWindows.end() ? nullptr : cached->second.Get();
    // A close that is still running would go on to wipe what the caller is about to hand to the window.
    while (window && !IsOpen(window) && FinishOneMoving({window}))
    {}
    return window;
}

Node& WindowsManager::AddWindowNode(const std::string& name)
{
    return GetNode().AddChild(name).SetActive(false);
}

void WindowsManager::Adopt(BaseWindow& window)
{
    window.InitializeWindow(*this);
    if (window.IsDestroyAfterClose)
    {
        window.OnHidedCallback.Subscribe(&window, [this, &window] {
            Animate::After(&window, ANIMATION_TIME, [this, &window] {
                // The window may have been opened again during the delay; then it lives on until
                // its next close.
                if (!IsOpen(&window))
                    window.GetNode().Destroy();
            });
        });
    }
    else
        _cacheWindows[window.GetNode().Name()] = window;
    // In the fading bases this also sets the alpha to 0, which is where the first fade in starts.
    window.HideFast();
}

// The stack itself.

BaseWindow* WindowsManager::Top() const
{
    return _windows.empty() ? nullptr : _windows.back().Get();
}

BaseWindow* WindowsManager::BeneathTop() const
{
    return _windows.size() < 2 ? nullptr : _windows[_windows.size() - 2].Get();
}

bool WindowsManager::IsOpen(const BaseWindow* window) const
{
    return std::ranges::any_of(_windows, [window](const Ref<BaseWindow>& open) { return open.Get() == window; });
}

std::vector<std::string> WindowsManager::OpenedNames() const
{
    std::vector<std::string> names;
    for (const Ref<BaseWindow>& window : _windows)
        names.push_back(window->GetNode().Name());
    return names;
}

void WindowsManager::Push(BaseWindow& window)
{
    _windows.push_back(window);
    _away.erase(&window);
    // In front of a window of the same order that is still leaving.
    window.GetNode().SetAsLastSibling();
    Restack();
}

// The window has to be on the stack, as the result of the search is used unchecked. From A B A,
// removing A leaves A B, and A counts as away because its lower place is now covered; removing B
// leaves A A, which shrinks to A.
void WindowsManager::Remove(BaseWindow& window)
{
    // A window that was opened again from further down is on the stack twice; the upper place goes.
    _windows.erase(std::next(std::find(_windows.rbegin(), _windows.rend(), &window)).base());
    // Two such places that have become neighbours are one.
    _windows.erase(std::unique(_windows.begin(), _windows.end()), _windows.end());
    if (IsOpen(&window))
        _away.insert(&window);
    else
        _away.erase(&window);
    Restack();
}

// With two windows the orders are 11 and 13, and the shadow ends at 12, just beneath the top one.
// A window that is on the stack twice keeps the order of its upper place, which is set last.
void WindowsManager::Restack()
{
    int order = MIN_ORDER;
    _shadow->SetSortingOrder(order);
    for (const Ref<BaseWindow>& window : _windows)
    {
        _shadow->SetSortingOrder(order);
        window->SetSortingOrder(order + 1);
        order += OrdersPerWindow;
    }
}

// Showing.

Sequence WindowsManager::ShowWindow(BaseWindow* window, bool fastShowShadow)
{
    // The top is looked up anew each round, since finishing a transition runs callbacks that may
    // change it.
    while (window && window != Top() && FinishOneMoving({window, Displaced(Top(), *window)}))
    {}

    const Sequence sequence(this);
    if (!window || window == Top())
        return sequence;

    const int turn = ++_turn;
    // Found before `AddShow`, which pushes `window` and so changes what `Top()` returns.
    const BaseWindow* displaced = Displaced(Top(), *window);
    // A fade left by the last close stops counting once this newer turn is named, so the veil has
    // to be cleared here.
    if (!IsOpenedAny() && !window->UseShadow)
        sequence.AppendCallback(_shadow->Setter(false, turn));
    AddShow(sequence, *window, fastShowShadow, turn);
    return Track(sequence, {window, displaced});
}

void WindowsManager::AddShow(Sequence sequence, BaseWindow& window, bool fastShowShadow, int turn)
{
    // Runs when the sequence plays, by which time the new window is on the stack and its own
    // banner flag decides.
    sequence.AppendCallback([this] {
        SetCanvasesEnabled(IsOpenedAny());
        UpdateBanner();
    });
    if (BaseWindow* displaced = Displaced(Top(), window))
        AddCover(sequence, *displaced);
    if (window.UseShadow && fastShowShadow)
        sequence.AppendCallback(_shadow->Setter(true, turn));
    else if (window.UseShadow)
        sequence.Append(_shadow->Fade(true, turn));

    // The steps above needed the old top; from here on `Top()` is the new window.
    Push(window);
    window.OnStartShow();
    // `OnStartShow` may have closed the window again. Leaving here adds no show animation and
    // takes no input lock.
    if (!IsOpen(&window))
        return;

    const Callback unlock = LockInput(sequence);
    // `OnShowed` runs while this lock is still held; the public callback comes after its release,
    // so that subscribers may start a transition of their own.
    sequence.Join(window.FullBackground ? window.Show(Side::Right) : window.Show())
        .AppendCallback(Guard(&window, &BaseWindow::OnShowed))
        .AppendCallback(unlock)
        .AppendCallback(Guard(&window, &BaseWindow::CallShowedCallback));
}

void WindowsManager::AddCover(Sequence sequence, BaseWindow& covered)
{
    // Marked now, though the hide plays later, so that a close made in between already knows that
    // this window must return.
    _away.insert(&covered);
    if (HidesAtOnceWhenCovered(covered))
        sequence.AppendCallback(Guard(&covered, &BaseWindow::HideFast));
    else
        sequence.Append(covered.Hide(Side::Left));
}

void WindowsManager::ShowWindowFast(BaseWindow* window)
{
    // Unlike `Displaced`, this ignores `HidePrevious` and leaves a full-background window in place
    // beneath the new one.
    const auto displaced = [this] { return Top() && !Top()->FullBackground ? Top() : nullptr; };
    while (window && window != Top() && FinishOneMoving({window, displaced()}))
    {}
    if (!window || window == Top())
        return;

    const int turn = ++_turn;
    // A window without shadow that opens over others leaves the veil as it is.
    if (window->UseShadow || !IsOpenedAny())
        _shadow->Set(window->UseShadow, turn);
    if (BaseWindow* covered = displaced())
    {
        _away.insert(covered);
        covered->HideFast();
    }
    Push(*window);
    SetCanvasesEnabled(true);
    if (window->FullBackground)
        UpdateBanner();
    ShowAtOnce(*window);
}

void WindowsManager::ShowAtOnce(BaseWindow& window)
{
    window.OnStartShow();
    if (!IsOpen(&window))
        return;
    window.ShowFast();
    window.OnShowed();
    window.CallShowedCallback();
}

// Closing.

bool WindowsManager::PrepareToClose(const BaseWindow* window)
{
    while (window && window == Top())
    {
        const BaseWindow* beneath = BeneathTop();
        // The window beneath matters only if this close brings it back into sight. If it has
        // stayed visible, its own transitions may run on.
        const bool returns = beneath && (window->FullBackground || _away.contains(beneath));
        if (!FinishOneMoving({window, returns ? beneath : nullptr}))
            return true;
    }
    return false;
}

Sequence WindowsManager::CloseLast(Side to)
{
    BaseWindow* window = Top();
    if (!PrepareToClose(window))
    {
        // The callbacks have put another window on top or closed this one. If it is still open, it
        // is closed at once, so the call still acts on the window it was made for.
        if (IsOpen(window))
            CloseAtOnce(*window);
        return Sequence(this);
    }
    // Read before the pop, which turns it into the top. It is tracked only if full-background, as
    // it may then slide back in.
    const BaseWindow* beneath = BeneathTop();
    return Track(PopAndClose(to, ++_turn), {window, beneath && beneath->FullBackground ? beneath : nullptr});
}

// Only the top window leaves with an animation; for one further down the work is done on return
// and the sequence is empty.
Sequence WindowsManager::Close(BaseWindow& window)
{
    if (&window == Top())
        return CloseLast();
    CloseAtOnce(window);
    return Sequence(this);
}

Sequence WindowsManager::PopAndClose(Side to, int turn)
{
    BaseWindow& window = *Top();
    const Sequence sequence(this);
    const Callback unlock = LockInput(sequence);
    // Off the stack before `OnStartHide`, so the hook sees the state after the close and may open
    // another window.
    Remove(window);
    const bool wasLast = !IsOpenedAny();
    window.OnStartHide();
    if (window.UseShadow && window.FullBackground)
        _shadow->Set(false, turn);

    AppendHide(sequence, window, window.FullBackground && wasLast ? window.Hide(to) : window.Hide());
    if (wasLast)
    {
        if (window.UseShadow)
            sequence.Join(_shadow->Fade(false, turn));
        // Checked when the step plays, because a new window may have opened while this one was
        // leaving.
        sequence.AppendCallback([this] { SwitchOffIfEmpty(); });
    }
    else if (turn == _turn)
        AddReveal(sequence, *Top(), window, turn);
    return sequence.AppendCallback(unlock).AppendCallback(Guard(&window, &BaseWindow::CallHidedCallback));
}

// A full-background window slides back from the left if it was away or if the closed one was
// full-background; otherwise it was in view all along, and only shadow and banner change. Another
// kind of window reappears at once while the shadow fades.
void WindowsManager::AddReveal(Sequence sequence, BaseWindow& top, const BaseWindow& closed, int turn)
{
    UpdateBanner();
    const bool wasAway = _away.erase(&top) > 0;
    if (top.FullBackground)
    {
        if (!closed.FullBackground)
            _shadow->Set(top.UseShadow, turn);
        if (closed.FullBackground || wasAway)
            sequence.Join(top.Show(Side::Left).OnComplete(&top, &BaseWindow::OnShowed));
        return;
    }

    sequence.Append(_shadow->Fade(top.UseShadow, turn));
    sequence.Join(Sequence(&top).AppendCallback([this, &top, turn] {
        // By the time this plays, a newer call may have covered or closed `top`, and showing it
        // would undo that.
        if (turn != _turn)
            return;
        top.ShowFast();
        top.OnShowed();
        top.CallShowedCallback();
    }));
    // Called now, while the step above waits for the sequence to play, so callers can still set
    // the window up before it is seen.
    top.OnStartShow();
}

void WindowsManager::CloseLastFast()
{
    if (BaseWindow* window = Top())
        CloseAtOnce(*window);
}

void WindowsManager::CloseAtOnce(BaseWindow& window)
{
    // For the top window `PrepareToClose` finishes all that is in the way; for one further down it
    // returns false, and the window's own transitions are finished here one by one.
    while (!PrepareToClose(&window) && IsOpen(&window) && FinishOneMoving({&window}))
    {}
    if (!IsOpen(&window))
        return;

    const bool wasTop = &window == Top();
    // Removing a lower window doesn't change the top, so the steps of the current turn stay valid.
    const int turn = wasTop ? ++_turn : _turn;
    Remove(window);
    if (wasTop && window.UseShadow && (window.FullBackground || !IsOpenedAny()))
        _shadow->Set(false, turn);
    window.OnStartHide();
    // `OnStartHide` may have put the window back on top, and then it must stay visible.
    if (&window != Top())
        window.HideFast();
    window.OnHidden();
    window.CallHidedCallback();

    SwitchOffIfEmpty();
    // An unchanged turn means that no hook or callback has changed the top since, so the window
    // beneath still needs its reveal.
    if (wasTop && turn == _turn && IsOpenedAny())
        RevealAtOnce(*Top());
}

void WindowsManager::RevealAtOnce(BaseWindow& top)
{
    UpdateBanner();
    const bool wasAway = _away.erase(&top) > 0;
    _shadow->Set(top.UseShadow, _turn);
    if (!top.FullBackground)
        return ShowAtOnce(top);

    if (wasAway)
        top.ShowFast();
    top.OnStartShow();
    top.OnShowed();
}

Sequence WindowsManager::CloseAll(bool completeActive)
{
    const auto opened = [this] {
        std::vector<const BaseWindow*> windows;
        for (const Ref<BaseWindow>& window : _windows)
            windows.push_back(window.Get());
        return windows;
    };
    if (completeActive)
        FinishAll();
    // Even without `completeActive`, transitions that move an open window are finished first;
    // those of windows that have already left the stack run on.
    while (FinishOneMoving(opened()))
    {}

    const Sequence sequence(this);
    std::vector<const BaseWindow*> closed;
    // One turn for all the closes, so each pop still finds its turn current and adds the reveal of
    // the next window, unless a hook opens or closes something.
    const int turn = ++_turn;
    while (IsOpenedAny())
    {
        closed.push_back(Top());
        sequence.Append(PopAndClose(Side::Right, turn));
    }
    return Track(sequence.AppendCallback([this] { SwitchOffIfEmpty(); }), closed);
}

void WindowsManager::CloseAllFast()
{
    // Repeated before every close, because callbacks may have started new transitions.
    for (FinishAll(); IsOpenedAny(); FinishAll())
        CloseLastFast();
}

Sequence WindowsManager::CloseLastAndOpenNext(BaseWindow* next)
{
    // Closing the top already brings the window beneath back, so there is nothing to open.
    if (!next || next == BeneathTop())
        return CloseLast();

    BaseWindow* window = Top();
    while (window && window == Top() && FinishOneMoving({window, next, Displaced(BeneathTop(), *next)}))
    {}
    if (!window || window != Top())
    {
        if (IsOpen(window))
            CloseAtOnce(*window);
        return ShowWindow(next);
    }

    const int turn = ++_turn;
    const Sequence sequence(this);
    // Holds input through both halves; `AddShow` takes a further lock for the show itself.
    const Callback unlock = LockInput(sequence);
    Remove(*window);
    window->OnStartHide();
    AppendHide(sequence, *window, window->Hide());
    sequence.AppendCallback(Guard(window, &BaseWindow::CallHidedCallback));

    // With the old window removed, `Top()` is the one that was beneath it, and that is what `next`
    // covers.
    const BaseWindow* displaced = Displaced(Top(), *next);
    AddShow(sequence, *next, true, turn);
    return Track(sequence.AppendCallback(unlock), {window, next, displaced});
}

// Running transitions.

Callback WindowsManager::LockInput(const Sequence& sequence)
{
    _screen->DisableInteractions();
    // Copies of the callback share one reference, and the first call empties it. The step in the
    // sequence and `Finally` may thus both run, yet input is released once; `Finally` covers a
    // sequence that is killed before it gets to the step.
    const Callback unlock = [screen = std::make_shared<Ref<Screen>>(*_screen)] {
        if (const Ref<Screen> locked = std::exchange(*screen, nullptr))
            locked->EnableInteractions();
    };
    sequence.Finally(unlock);
    return unlock;
}

Sequence WindowsManager::Track(Sequence sequence, std::vector<const BaseWindow*> windows)
{
    // Finished transitions stay in the list until this or `FinishAll` drops them, which is why
    // searches also ask `IsActive`. Null windows are dropped too, so callers may pass them.
    std::erase_if(_transitions, [](const Transition& transition) { return !transition.sequence.IsActive(); });
    std::erase(windows, nullptr);
    _transitions.push_back({sequence, std::move(windows)});
    return sequence;
}

bool WindowsManager::FinishOneMoving(const std::vector<const BaseWindow*>& windows)
{
    const auto found = std::ranges::find_if(_transitions, [&windows](const Transition& transition) {
        return transition.sequence.IsActive() &&
               std::ranges::find_first_of(transition.windows, windows) != transition.windows.end();
    });
    if (found == _transitions.end())
        return false;
    found->sequence.Complete();
    return true;
}

void WindowsManager::FinishAll()
{
    while (!_transitions.empty())
    {
        // A copy of the handle, since callbacks of `Complete` may add to or shorten the list. An
        // entry is erased in a later round, once it is no longer active.
        const Sequence oldest = _transitions.front().sequence;
        if (oldest.IsActive())
            oldest.Complete();
        else
            _transitions.erase(_transitions.begin());
    }
}

void WindowsManager::SetCanvasesEnabled(bool enabled)
{
    _mainCanvas->SetEnabled(enabled);
    _shadow->SetShown(enabled);
}

void WindowsManager::SwitchOffIfEmpty()
{
    if (IsOpenedAny())
        return;
    SetCanvasesEnabled(false);
    UpdateBanner();
}

void WindowsManager::UpdateBanner()
{
    // With no window open the banner may show; otherwise the top window alone decides, whatever
    // those beneath it ask for.
    AdsManager::SetBannerActive(!Top() || Top()->BannerEnabled);
}

} // namespace pelmora
