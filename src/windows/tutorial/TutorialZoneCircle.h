#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class CanvasGroup;
class Image;
class Particles;

/// The ring around a difference on the pictures of the how-to-play overlay. It fills its node, and starts hidden.
class TutorialZoneCircle : public Component
{
public:
    void Show(Color color);
    void Hide(bool fast = true);
    void Complete(Color color);
    void SetAsLastSibling();

    /// Bounces until it is stopped.
    void StartHintAnimation();
    void StopHintAnimation();
    Sequence PlayCompleteAnimation() { return Burst(*_completeParticleSystem); }
    Sequence PlayWinAnimation() { return Burst(*_winParticleSystem); }

protected:
    void OnCreated() override;
    void OnDisable() override;

private:
    Sequence Burst(Particles& particles);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _lineRenderer;
    Ref<Particles> _completeParticleSystem;
    Ref<Particles> _hintParticleSystem;
    Ref<Particles> _winParticleSystem;
    Sequence _bounceSequence;
};

} // namespace pelmora
