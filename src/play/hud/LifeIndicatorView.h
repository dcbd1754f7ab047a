#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"
#include "foundation/AObservable.h"
#include "ui/theme/Themed.h"

namespace pelmora
{

class CanvasGroup;
class Image;
class Label;
class LivesController;

/// The heart of the game screen: it shows the lives that are left, and breaks when the last one goes.
class LifeIndicatorView : public Component, public IObserver<>
{
public:
    void UpdateView() override;
    /// `value` is the lives left over those at the start.
    void UpdateHeartView(float value);
    void UpdateLifeCounterView(float value);
    Sequence BrakeAnimation();
    /// Makes the heart whole again, without its number.
    void ResetView();
    void Dispose() { ResetView(); }

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    /// How the outline looks.
    struct LifeIndicatorState
    {
        Sprite sprite;
        ThemedColor color;
    };

    /// How far each half of a broken heart turns, the left one forward and the right one back.
    static constexpr float PART_END_ANGLE = 45;

    void ShowUnlimited(bool unlimited);

    Inject<LivesController> _livesController;
    Ref<CanvasGroup> _lifeBgGroup;
    Ref<Image> _bgImage;
    Ref<Image> _fillImage;
    Ref<CanvasGroup> _playPanel;
    Ref<Label> _counter;
    Ref<CanvasGroup> _brokenHeart;
    Ref<Node> _leftPart;
    Ref<Node> _rightPart;
    LifeIndicatorState _defaultState;
    LifeIndicatorState _infinityState;
    Tween _fillTween;
    Sequence _breaking;
    Tween _vanishing;
};

} // namespace pelmora
