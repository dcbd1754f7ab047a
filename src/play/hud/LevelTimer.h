#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace pelmora
{

class CanvasGroup;
class ColorSwitcher;
class GameController;
class Label;
class MainTimer;
struct RuntimeLevelData;

/// Shows the time that is left of a timed picture. The counting itself is the level controller's.
class LevelTimer : public Component
{
public:
    /// Waits for the level to start.
    void Active();
    void Disable();
    Tween Show() { return FadeTo(1); }
    Tween Hide() { return FadeTo(0); }

protected:
    void OnCreated() override;
    void LateUpdate() override;

private:
    void OnLevelStart(std::shared_ptr<RuntimeLevelData> data);
    void OnLevelEnd();
    void UpdateView();
    void SetDanger(bool danger);
    void Shake();
    Tween FadeTo(float alpha);

    Inject<MainTimer> _mainTimer;
    Inject<GameController> _gameController;
    Ref<CanvasGroup> _canvasGroup;
    Ref<ColorSwitcher> _iconSwitcher;
    Ref<ColorSwitcher> _textSwitcher;
    Ref<Label> _timeText;
    std::shared_ptr<RuntimeLevelData> _runtimeData;
    Tween _fade;
    bool _hasTicked = false;
    bool _isDanger = false;
};

} // namespace pelmora
