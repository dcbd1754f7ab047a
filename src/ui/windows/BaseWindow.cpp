/*
 * Gives a window its canvas, canvas group and content node, and the plain show and hide that the
 * animated bases build on. The fast calls switch visibility at once through `SetVisible`; the ones
 * that return a sequence do it in a callback step, so nothing changes until that step plays.
 */
#include "ui/windows/BaseWindow.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/input/Button.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void BaseWindow::InitializeWindow(WindowsManager& manager)
{
    _windowsManager = manager;
    _canvas = GetNode().Add<Canvas>();
    _canvasGroup = GetNode().Add<CanvasGroup>();
    _content = GetNode().AddChild("Content");
    // The nodes and components above have to exist by now, because `Build` puts its objects under
    // `Content()` and may use `Group()`.
    Build();
    OnBuilt();
}

void BaseWindow::SetBackButton(Button& button)
{
    button.OnClick.Subscribe(this, &BaseWindow::OnBack);
}

int BaseWindow::SortingOrder() const
{
    return _canvas->SortingOrder();
}

void BaseWindow::SetSortingOrder(int order)
{
    _canvas->SetSortingOrder(order);
}

void BaseWindow::OnBack()
{
    _windowsManager->CloseLast();
}

void BaseWindow::HideFast()
{
    SetVisible(false);
}

void BaseWindow::ShowFast()
{
    SetVisible(true);
}

Sequence BaseWindow::Hide()
{
    return SwitchTo(false);
}

Sequence BaseWindow::Show()
{
    return SwitchTo(true);
}

Sequence BaseWindow::Hide(Side)
{
    return SwitchTo(false);
}

Sequence BaseWindow::Show(Side)
{
    return SwitchTo(true);
}

void BaseWindow::SetVisible(bool visible)
{
    _canvas->SetEnabled(visible);
    GetNode().SetActive(visible);
}

Sequence BaseWindow::SwitchTo(bool visible)
{
    return Sequence(this).AppendCallback([this, visible] { SetVisible(visible); });
}

} // namespace pelmora
