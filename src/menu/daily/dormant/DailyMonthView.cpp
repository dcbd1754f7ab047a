/*
 * Builds the year and month rows of a collapsible list and moves a month row between closed and
 * open. The state is the single flag _active, from which the arrow's angle and the header's colour
 * are computed. SetActive snaps to the new look and SetActiveTween animates to it; both raise
 * OnActiveChange, and only on a real change.
 */
#include "menu/daily/dormant/DailyMonthView.h"

#include "engine/tween/Animate.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

void DailyHeaderRow::OnCreated()
{
    _headerText = Text(GetNode().DockTop(TapSize), "Header", {}, Type::Heading.Left());
    _headerText->GetNode().Fill({.left = Margin, .right = 400});
}

void YearView::SetText(std::string text)
{
    _headerText->SetText(std::move(text));
}

void DailyMonthView::OnCreated()
{
    DailyHeaderRow::OnCreated();
    _counterText = Text(GetNode(), "Counter", {}, Type::Strong.Right());
    // The right inset of TapSize plus Margin is the space that the arrow takes at the edge.
    _counterText->GetNode().DockRight(260, {.right = TapSize + Margin});
    _arrowIcon = Icon(GetNode().AddChild("Arrow").DockRight(TapSize, {.right = Margin}), "expand_more", 64).GetNode();
    Tappable(GetNode(), "Clicker").OnTap(this, [this] { SetActiveTween(!_active); });
    ShowState();
}

void DailyMonthView::OnDisable()
{
    // Running tweens jump to their end, so that a row disabled halfway is not left half turned or
    // between two positions.
    activeTween.Complete();
    positionTween.Complete();
}

Color DailyMonthView::HeaderColor() const
{
    return (_active ? Tone::AccentText : Tone::Text).Current();
}

void DailyMonthView::ShowState()
{
    _arrowIcon->SetRotation(ArrowAngle());
    _headerText->SetColor(HeaderColor());
}

void DailyMonthView::SetActive(bool active)
{
    if (std::exchange(_active, active) == active)
        return;
    activeTween.Kill();
    ShowState();
    OnActiveChange.Raise();
}

// Returns an empty sequence if nothing changes. Otherwise _active is switched first, because
// ArrowAngle and HeaderColor read it for the tween's targets.
Sequence DailyMonthView::SetActiveTween(bool active)
{
    if (std::exchange(_active, active) == active)
        return Sequence(this);

    activeTween.Kill();
    OnActiveChange.Raise();
    activeTween = Sequence(this)
                      .Append(Animate::Rotate(*_arrowIcon, ArrowAngle(), 0.2f))
                      .Join(Animate::Tint(*_headerText, HeaderColor(), 0.1f));
    return activeTween;
}

void DailyMonthView::SetPosition(float y)
{
    positionInScroll = y;
    GetNode().SetPosition({0, y});
}

Tween DailyMonthView::SetPositionTween(float y)
{
    // The target is stored at once, so positionInScroll is ahead of the node until the move ends.
    positionInScroll = y;
    positionTween.Kill();
    positionTween = Animate::MoveY(GetNode(), y, 0.2f).SetEase(Ease::InOutCubic);
    return positionTween;
}

void DailyMonthView::SetCounts(int completed, int full)
{
    _counterText->SetRichText(fmt::format("{}<sprite=star>{}", completed, full));
}

void DailyMonthView::SetHeader(int monthNumber, std::string extraText)
{
    SetWords(*_headerText, Rule{.prefix = std::move(extraText), .key = "month_name_" + std::to_string(monthNumber)});
}

} // namespace pelmora
