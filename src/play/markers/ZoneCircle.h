#pragma once

#include "engine/canvas/input/Button.h"
#include "engine/scene/Pool.h"
#include "engine/tween/Tween.h"
#include "play/markers/ICell.h"

namespace pelmora
{

class CanvasGroup;
class Container;
class IGameplay;
class Image;
class Particles;

/// The marker of a difference: a ring that is invisible until it is found or hinted, and takes taps all the while.
/// It takes them on its circle and a little around it, whatever size its ring bounces to.
class ZoneCircle : public Button, public ICell
{
public:
    class Pool;

    /// From now on a tap hands the marker to these rules, unless it is completed.
    void Initialize(IGameplay& gameplay);

    ZoneCircle* Pair() const override { return _pair.Get(); }
    void SetPair(ZoneCircle& pair) { _pair = pair; }
    const std::shared_ptr<pelmora::Zone>& Zone() const override { return _zone; }
    /// Places and sizes the marker and its pair.
    void SetZone(std::shared_ptr<pelmora::Zone> zone);

    bool IsCompleted() const { return _isCompleted; }
    bool IsHintPlaying() const { return _isHintPlaying; }
    bool IsShown() const;

    void Complete(Color color) override;
    void Show(Color color) override;
    void Hide() override;
    void StartHintAnimation() override;
    void StopHintAnimation() override;
    /// Sparkles without a ring, until the next judged tap.
    void ShowHintParticles();
    Sequence PlayCompleteAnimation();
    Sequence PlayWinAnimation();
    void SetAsLastSibling();
    void SetActiveEventItemPanel(bool active);
    /// Hidden and not completed.
    void Reset();

    /// Whether a tap there is this marker's: on its circle or just past it. Of several markers that could take it,
    /// the one whose circle holds the point does, then an unfound one rather than a found one, then the nearest.
    bool Contains(Vec2 worldPoint) const override;
    /// How far past its circle a tap still counts, in field units: the ringing that compression leaves around a
    /// change reaches a dozen pixels past its zone, and a tap lands on the middle of a whole window pixel.
    static constexpr float TapSlack = 16;

protected:
    void OnCreated() override;

private:
    /// How far the point lies outside the circle, in field units; negative inside.
    float Reach(Vec2 worldPoint) const;
    /// Whether it, rather than that other marker, should take a tap at the point.
    bool Precedes(const ZoneCircle& other, Vec2 worldPoint) const;
    void Draw();
    /// Takes the ring of that row of the size table.
    void SetRing(int row);
    void SetRingColor(Color color);

    Ref<CanvasGroup> _canvasGroup;
    /// Everything drawn, which the hint bounces while the marker itself keeps its size.
    Ref<Node> _look;
    Ref<Node> _ring;
    Ref<Image> _lineRenderer;
    Ref<Image> _lineEdge;
    Ref<Node> _eventItemPanel;
    Ref<Particles> _completeParticleUI;
    Ref<Particles> _hintParticleUI;
    Ref<Particles> _winParticleUI;
    Ref<ZoneCircle> _pair;
    std::shared_ptr<pelmora::Zone> _zone;
    Sequence _bounceSequence;
    Tween _landing;
    bool _isCompleted = false;
    bool _isHintPlaying = false;
};

/// Spare markers.
class ZoneCircle::Pool : public pelmora::Pool<ZoneCircle>
{
public:
    explicit Pool(Node& home);

protected:
    void OnDespawned(ZoneCircle& marker) override;
};

/// Binds the pool of markers.
class ZonesPoolInstaller
{
public:
    static void InstallBindings(Container& container, Node& holder);
};

} // namespace pelmora
