#pragma once

#include "engine/scene/Container.h"
#include "play/markers/ZoneCircle.h"

#include <array>
#include <vector>

namespace pelmora
{

class Level;

/// Builds the marker pairs of a level from the pool, and gives them back.
class ZoneUtility : public Object
{
public:
    /// The markers' diameters in field units, row by row with `ZoneExtentions::CircleSizes`.
    static constexpr std::array<float, 13> CircleSizes{120, 135, 150, 165, 170, 180, 190, 210, 230, 280, 300, 320, 350};

    /// Makes this the instance that the static operations work through.
    void Initialize();

    /// Returns the top markers, in zone order. Those that the rules' record has as found are completed.
    static std::vector<Ref<ZoneCircle>> SetZones(const Level& level, Node& topWrapper, Node& bottomWrapper,
                                                 IGameplay& gameplay);
    static void ResetZones();

private:
    ZoneCircle& Spawn(Node& wrapper, IGameplay& gameplay);

    Inject<ZoneCircle::Pool> _zonesPool;
};

} // namespace pelmora
