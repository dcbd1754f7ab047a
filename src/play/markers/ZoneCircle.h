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

    /// A found marker leaves to an unfound one whatever they both cover.
    bool Contains(Vec2 worldPoint) const override;

protected:
    void OnCreated() override;

private:
    void Draw();
    /// Takes the ring of that row of the size table.
    void SetRing(int row);
    void SetRingColor(Color color);

    Ref<CanvasGroup> _canvasGroup;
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
