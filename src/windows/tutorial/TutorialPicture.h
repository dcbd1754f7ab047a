#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace pelmora
{

class TapHand;
class TutorialZoneCircle;
class ZoomHand;

/// One of the two pictures on a page of the how-to-play overlay, with everything that is acted out on it.
/// Positions are from its centre.
class TutorialPicture : public Component
{
public:
    static constexpr Vec2 Size{690, 460};
    static constexpr int ZoneCount = 5;

    /// The two differ inside each of the zones.
    explicit TutorialPicture(bool isTop) : _isTop(isTop) {}

    /// Scaled to zoom.
    Ref<Node> zonesWrapper;
    std::vector<Ref<TutorialZoneCircle>> zones;
    Ref<TapHand> tapHand;
    Ref<ZoomHand> zoomHand;
    /// Dims all but the rectangle of `hintShadowUnmask`.
    Ref<Node> hintShadow;
    Ref<Node> hintShadowUnmask;

protected:
    void OnCreated() override;

private:
    bool _isTop;
};

} // namespace pelmora
