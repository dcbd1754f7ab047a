#pragma once

#include "engine/scene/Node.h"
#include "ui/windows/IViewAnimator.h"

namespace pelmora
{

class Button;
class Canvas;
class CanvasGroup;
class WindowsManager;

/// The base of every window; by itself it appears and disappears without animation. A window is default-constructible,
/// sets its flags in its constructor and makes its look in `Build`. It returns no result: callers hand callbacks to its
/// own `Initialize`, which they call after `OnStartShow` and before the first step of the animation.
class BaseWindow : public Component, public IViewAnimator
{
public:
    /// It covers the whole screen, and so slides in and out sideways. Not for the pop-in and slide-fade bases.
    bool FullBackground = false;
    /// It is hidden while another window is over it.
    bool HidePrevious = true;
    bool UseShadow = true;
    bool BannerEnabled = true;
    /// Every opening makes a new instance.
    bool IsDestroyAfterClose = false;

    /// Raised at the end of every show and every close.
    Event<> OnShowedCallback;
    Event<> OnHidedCallback;

    /// Called once by the stack that has created the window.
    void InitializeWindow(WindowsManager& manager);

    /// The full-screen node that the animated bases move and scale. Everything visible goes under it.
    Node& Content() const { return *_content; }
    /// Makes a click on `button` call `OnBack`. A window may have several.
    void SetBackButton(Button& button);

    int SortingOrder() const;
    void SetSortingOrder(int order);

    /// Closes whichever window is on top.
    virtual void OnBack();

    void HideFast() override;
    void ShowFast() override;
    Sequence Hide() override;
    Sequence Show() override;
    Sequence Hide(Side to) override;
    Sequence Show(Side from) override;

    // The stack calls the start hooks during the call that shows or closes, and the others when the animation ends.
    virtual void OnHidden() {}
    virtual void OnShowed() {}
    virtual void OnStartHide() {}
    virtual void OnStartShow() {}

    void CallShowedCallback() { OnShowedCallback.Raise(); }
    void CallHidedCallback() { OnHidedCallback.Raise(); }

protected:
    /// Makes the window's objects under `Content()`. Called once, while the window is still hidden.
    virtual void Build() = 0;
    /// Right after `Build`: the place for the behaviour to subscribe to what the layout has made.
    virtual void OnBuilt() {}

    /// Fades the whole window.
    CanvasGroup& Group() const { return *_canvasGroup; }
    /// Switches the canvas and the node together.
    void SetVisible(bool visible);
    /// The same as the first step of a new sequence.
    Sequence SwitchTo(bool visible);

    Ref<WindowsManager> _windowsManager;

private:
    Ref<Canvas> _canvas;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Node> _content;
};

} // namespace pelmora
