/*
 * Displays a countdown read from the level's progress record, without counting by itself. `Active`
 * subscribes to the start and end of the level; the start brings the record and a subscription to
 * the one-second tick. A tick just sets a flag, and `LateUpdate` redraws from the record
 * afterwards. `Disable` undoes all of it.
 */
#include "play/hud/LevelTimer.h"

#include "app/GameConstants.h"
#include "engine/tween/Animate.h"
#include "foundation/MainTimer.h"
#include "play/GameController.h"
#include "play/level/RuntimeLevelData.h"
#include "progress/pictures/LevelProgressData.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ColorSwitcher.h"

#include <fmt/format.h>

namespace pelmora
{

using namespace kit;

void LevelTimer::OnCreated()
{
    Node& pill = Card(GetNode().Place(Anchor::Center, {270, 76}), "Pill", 38);
    _canvasGroup = GetNode().Add<CanvasGroup>().SetAlpha(0);
    Node& icon = pill.AddChild<Image>("Icon", Sprite::Icon("timer")).GetNode().Place(Anchor::Left, {52, 52}, {26, 0});
    _iconSwitcher = icon.Add<ColorSwitcher>(Tone::Sky, Tone::Heart);
    // From the left, so that the digits do not shift as they change.
    _timeText = pill.AddChild<Label>("Time", "", Type::Strong.Left().style);
    _textSwitcher = _timeText->GetNode().Fill({.left = 94, .right = 12}).Add<ColorSwitcher>(Tone::Text, Tone::Heart);
}

void LevelTimer::Active()
{
    GetNode().SetActive(true);
    // Clears the state left by an earlier level, so that the shake can come again in this one.
    SetDanger(false);
    _gameController->OnLevelStart.Subscribe(this, &LevelTimer::OnLevelStart);
    _gameController->OnLevelEnd.Subscribe(this, &LevelTimer::OnLevelEnd);
}

void LevelTimer::Disable()
{
    _fade.Kill();
    _canvasGroup->SetAlpha(0);
    // `FiledHeader` calls this while it is still being created, so the injected objects are
    // checked before use.
    if (_gameController)
    {
        _gameController->OnLevelStart.Unsubscribe(this);
        _gameController->OnLevelEnd.Unsubscribe(this);
    }
    if (_mainTimer)
        _mainTimer->EverySecondTime.Unsubscribe(this);
    GetNode().SetActive(false);
    // Lets go of the finished level's record; `UpdateView` does nothing without one.
    _runtimeData = nullptr;
}

void LevelTimer::OnLevelStart(std::shared_ptr<RuntimeLevelData> data)
{
    _runtimeData = std::move(data);
    UpdateView();
    _mainTimer->EverySecondTime.Subscribe(this, [this] { _hasTicked = true; });
    Show();
}

void LevelTimer::OnLevelEnd()
{
    _mainTimer->EverySecondTime.Unsubscribe(this);
    // The tick that ends the level would otherwise leave its last second on the display.
    UpdateView();
}

void LevelTimer::LateUpdate()
{
    // Not on the tick itself, which the controller may hear later than this view.
    if (std::exchange(_hasTicked, false))
        UpdateView();
}

void LevelTimer::UpdateView()
{
    if (!_runtimeData || !_runtimeData->LevelProgressData)
        return;
    const LevelProgressData& record = *_runtimeData->LevelProgressData;
    // Part seconds spent are dropped and the result stops at zero: 90 s with 25.7 spent leaves 65,
    // shown as 01:05.
    const int remaining = std::max(record.TimeForLevel - static_cast<int>(record.SpendTime), 0);
    _timeText->SetText(fmt::format("{:02}:{:02}", remaining / 60, remaining % 60));

    const bool danger = remaining <= GameConstants::LevelTimerDangerTime;
    // Shakes on entering the danger time, not on each tick within it.
    if (danger && !_isDanger)
        Shake();
    SetDanger(danger);
}

void LevelTimer::SetDanger(bool danger)
{
    _isDanger = danger;
    _iconSwitcher->SetState(!danger);
    _textSwitcher->SetState(!danger);
}

void LevelTimer::Shake()
{
    // The positions are absolute and the last is 0, so the node ends where it belongs, after 0.44
    // s in all.
    const Sequence shake(this);
    for (const auto& [x, seconds] : {std::pair{-15.0f, 0.05f}, {15.0f, 0.1f}, {-5.0f, 0.1f}, {5.0f, 0.1f}})
        shake.Append(Animate::MoveX(GetNode(), x, seconds)).AppendInterval(0.01f);
    shake.Append(Animate::MoveX(GetNode(), 0, 0.05f));
}

Tween LevelTimer::FadeTo(float alpha)
{
    // Stops the earlier fade, or `Show` and `Hide` would both be driving the alpha.
    _fade.Kill();
    return _fade = Animate::Fade(*_canvasGroup, alpha, 0.3f);
}

} // namespace pelmora
