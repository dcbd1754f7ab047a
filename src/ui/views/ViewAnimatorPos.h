#pragma once

#include "engine/scene/Node.h"
#include "ui/windows/IViewAnimator.h"

namespace pelmora
{

class Canvas;

/// A full-screen view that slides between the centre and a point off the screen. It slides its own node, and switches
/// the nearest canvas at or above that node, which is the view's alone, on and off with it.
class ViewAnimatorPos : public Component, public IViewAnimator
{
public:
    /// `multiplierPos` is how far it travels, in its own sizes.
    explicit ViewAnimatorPos(Side showSide = Side::Top, Side hideSide = Side::Bottom, float multiplierPos = 1)
        : _showSide(showSide), _hideSide(hideSide), _multiplierPos(multiplierPos)
    {}

    void HideFast() override;
    void ShowFast() override;
    Sequence Hide() override { return Hide(_hideSide); }
    Sequence Show() override { return Show(_showSide); }
    Sequence Hide(Side to) override;
    Sequence Show(Side from) override;

protected:
    virtual void OnStartShow() {}
    virtual void OnShown() {}
    virtual void OnStartHide() {}
    virtual void OnHidden() {}

private:
    Sequence NewSlide();
    void SetVisible(bool visible);
    Vec2 OffScreen(Side side) const;

    Side _showSide;
    Side _hideSide;
    float _multiplierPos;
    Sequence _slide;
};

} // namespace pelmora
