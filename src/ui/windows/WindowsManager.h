#pragma once

#include "engine/scene/Container.h"
#include "ui/windows/BaseWindow.h"

#include <map>
#include <typeinfo>

namespace pelmora
{

class Graphic;
class Screen;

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

    bool IsOpenedAny() const { return !_windows.empty(); }
    /// Null when none is open.
    BaseWindow* Top() const;
    /// The class names of the open windows, bottom first.
    std::vector<std::string> OpenedNames() const;

protected:
    void OnCreated() override;

private:
    static std::string ClassName(const std::type_info& type);
    BaseWindow* FindCached(const std::string& name) const;
    Node& AddWindowNode(const std::string& name);
    void Adopt(BaseWindow& window);

    std::vector<Ref<BaseWindow>> _windows;
    std::map<std::string, Ref<BaseWindow>> _cacheWindows;
};

} // namespace pelmora
