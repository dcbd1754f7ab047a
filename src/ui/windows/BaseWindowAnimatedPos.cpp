/*
 * Slides the content node between the centre and a point off the screen, while the window's own
 * node stays put. Each slide first sets its starting position, so it doesn't depend on where the
 * last one ended.
 */
#include "ui/windows/BaseWindowAnimatedPos.h"

#include "engine/tween/Animate.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

void BaseWindowAnimatedPos::ShowFast()
{
    Content().SetPosition({});
    SetVisible(true);
}

Sequence BaseWindowAnimatedPos::Hide(Side to)
{
    return SwitchTo(true)
        .AppendCallback([this] { Content().SetPosition({}); })
        .Append(Animate::Move(Content(), OffScreen(to), WindowsManager::ANIMATION_TIME))
        .Append(SwitchTo(false));
}

Sequence BaseWindowAnimatedPos::Show(Side from)
{
    return SwitchTo(true)
        .AppendCallback([this, from] { Content().SetPosition(OffScreen(from)); })
        .Append(Animate::Move(Content(), {}, WindowsManager::ANIMATION_TIME));
}

Vec2 BaseWindowAnimatedPos::OffScreen(Side side) const
{
    // For a node of 1080 by 1920 and a multiplier of 1, `Side::Right` gives (1080, 0) and
    // `Side::Bottom` gives (0, -1920).
    return OffScreenPoint(side, GetNode().Size() * _multiplierPos);
}

} // namespace pelmora
