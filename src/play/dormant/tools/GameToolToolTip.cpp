/*
 * Attaches a tip to a target and runs it through a timed routine: transparent at first, then
 * opaque, then hidden.
 */
#include "play/dormant/tools/GameToolToolTip.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Node.h"

namespace pelmora
{

namespace
{

constexpr float Gap = 22;
constexpr float DelaySeconds = 0.5f;
constexpr float ShownSeconds = 3;

} // namespace

GameToolToolTip::GameToolToolTip(Node& topArrow, Node& bottomArrow) : _topArrow(topArrow), _bottomArrow(bottomArrow) {}

void GameToolToolTip::OnCreated()
{
    _group = GetNode().Ensure<CanvasGroup>();
}

void GameToolToolTip::Show(Node& target, bool arrowTop)
{
    _group->SetAlpha(0);
    // With the arrow on top, the tip's top edge is tied to the target's bottom edge, at an offset
    // of -22.
    GetNode()
        .SetParent(target)
        .SetActive(true)
        .SetAnchor(arrowTop ? Anchor::Bottom : Anchor::Top)
        .SetPivot(arrowTop ? Anchor::Top : Anchor::Bottom)
        .SetPosition({0, arrowTop ? -Gap : Gap});
    _topArrow->SetActive(arrowTop);
    _bottomArrow->SetActive(!arrowTop);
    // Without this, an earlier routine would cut the new tip short: after calls at 0 and 3
    // seconds, the first would hide it at 3.5.
    StopAllRoutines();
    StartRoutine(Appear());
}

Routine GameToolToolTip::Appear()
{
    co_await Seconds(DelaySeconds);
    _group->SetAlpha(1);
    co_await Seconds(ShownSeconds);
    Hide();
}

void GameToolToolTip::Hide()
{
    // The group is empty until OnCreated has run.
    if (_group)
        _group->SetAlpha(0);
    GetNode().SetActive(false);
}

} // namespace pelmora
