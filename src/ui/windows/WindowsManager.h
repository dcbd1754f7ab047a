#pragma once

#include "engine/scene/Container.h"
#include "ui/windows/BaseWindow.h"

#include <map>
#include <set>
#include <typeinfo>

namespace pelmora
{

class Screen;
class WindowShadow;

/// The window stack of a scene. It makes each window on first use and keeps it, dims what lies beneath with one shared
/// shadow, and decides whether the ad banner may show. The stack changes during a call; the picture follows as the
/// returned sequence plays, with input locked.
///
/// It builds its own canvas: add it to a new child of the scene's root.
class WindowsManager : public Component
{
public:
    static constexpr float ANIMATION_TIME = 0.5f;

    /// Makes this the stack that plain classes reach through `MainManager`.
    void Initialize();

    /// The window of that type, made hidden if there is none yet. Never null.
    template <class T>
    T* GetWindow()
    {
        const std::string name = ClassName(typeid(T));
        if (BaseWindow* cached = FindCached(name))
            return static_cast<T*>(cached);
        T& window = AddWindowNode(name).Add<T>();
        Adopt(window);
        return &window;
    }

    template <class T>
    T* OpenWindow()
    {
        T* window = GetWindow<T>();
        ShowWindow(window);
        return window;
    }

    /// A null window, or the one on top, is ignored.
    Sequence ShowWindow(BaseWindow* window, bool fastShowShadow = false);
    void ShowWindowFast(BaseWindow* window);

    /// `to` is where a full-background window goes when it is the last one.
    Sequence CloseLast(Side to = Side::Right);
    void CloseLastFast();
    /// Closes the windows one after another, from the top. `completeActive` first finishes the running animations.
    Sequence CloseAll(bool completeActive);
    void CloseAllFast();
    /// Swaps the top window for `next` without lifting the shadow.
    Sequence CloseLastAndOpenNext(BaseWindow* next);
    /// Closes this very window, wherever it is in the stack; nothing if it is not open.
    Sequence Close(BaseWindow& window);

    /// Whether an open window is a T or derives from it.
    template <class T>
    bool IsOpened() const
    {
        return std::ranges::any_of(_windows,
                                   [](const Ref<BaseWindow>& window) { return dynamic_cast<T*>(window.Get()); });
    }

    bool IsOpen(const BaseWindow* window) const;
    bool IsOpenedAny() const { return !_windows.empty(); }
    /// Null when none is open.
    BaseWindow* Top() const;
    /// The class names of the open windows, bottom first.
    std::vector<std::string> OpenedNames() const;

protected:
    void OnCreated() override;
    void OnDestroy() override;

private:
    /// A running show or close, and the windows that it moves.
    struct Transition
    {
        Sequence sequence;
        std::vector<const BaseWindow*> windows;
    };

    static std::string ClassName(const std::type_info& type);
    BaseWindow* FindCached(const std::string& name);
    Node& AddWindowNode(const std::string& name);
    void Adopt(BaseWindow& window);

    /// Null with fewer than two windows.
    BaseWindow* BeneathTop() const;
    void Push(BaseWindow& window);
    void Remove(BaseWindow& window);
    void Restack();

    // The steps that transitions are made of. Each takes the turn of the call that it belongs to.
    void AddShow(Sequence sequence, BaseWindow& window, bool fastShowShadow, int turn);
    void AddCover(Sequence sequence, BaseWindow& covered);
    Sequence PopAndClose(Side to, int turn);
    void AddReveal(Sequence sequence, BaseWindow& top, const BaseWindow& closed, int turn);
    void ShowAtOnce(BaseWindow& window);
    void CloseAtOnce(BaseWindow& window);
    void RevealAtOnce(BaseWindow& top);

    /// Locks input until the returned callback is called or the sequence ends, however it does.
    Callback LockInput(const Sequence& sequence);
    Sequence Track(Sequence sequence, std::vector<const BaseWindow*> windows);
    /// Finishes one transition that moves any of the windows, and says whether there was one. Its callbacks may open
    /// and close windows, so callers look at the stack again afterwards.
    bool FinishOneMoving(const std::vector<const BaseWindow*>& windows);
    void FinishAll();
    /// Finishes whatever stands in the way of closing the top window; false if it is not on top, or no longer.
    bool PrepareToClose(const BaseWindow* window);

    void SetCanvasesEnabled(bool enabled);
    void SwitchOffIfEmpty();
    void UpdateBanner();

    Inject<Screen> _screen;
    Ref<Canvas> _mainCanvas;
    Ref<WindowShadow> _shadow;

    std::vector<Ref<BaseWindow>> _windows;
    std::map<std::string, Ref<BaseWindow>> _cacheWindows;
    /// Those that the stack has put out of sight, or is about to.
    std::set<const BaseWindow*> _away;
    std::vector<Transition> _transitions;
    /// Counts the calls that change the top window, so that a late step can tell that it has been overtaken.
    int _turn = 0;
};

} // namespace pelmora
