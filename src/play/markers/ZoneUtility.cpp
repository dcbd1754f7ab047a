/*
 * Builds two linked markers for each zone of a level, one under each wrapper, and sends them back
 * to the pool on reset. The static operations work through one shared instance, so `Initialize`
 * has to run before `SetZones`, while `ResetZones` does nothing without it.
 */
#include "play/markers/ZoneUtility.h"

#include "app/GameConstants.h"
#include "engine/core/Statics.h"
#include "play/IGameplay.h"
#include "play/level/Level.h"
#include "progress/pictures/LevelProgressData.h"

namespace pelmora
{
namespace
{

Ref<ZoneUtility> instance;
const StaticReset reset([] { instance = nullptr; });

} // namespace

void ZoneUtility::Initialize()
{
    instance = this;
}

std::vector<Ref<ZoneCircle>> ZoneUtility::SetZones(const Level& level, Node& topWrapper, Node& bottomWrapper,
                                                   IGameplay& gameplay)
{
    const LevelProgressDataPtr record = gameplay.ProgressData();
    const Color foundColor = gameplay.CurrentGameType() == IGameplay::GameType::REGULAR
                                 ? GameConstants::ZoneRegularColor
                                 : GameConstants::ZoneSpecialColor;
    std::vector<Ref<ZoneCircle>> markers;
    for (size_t i = 0; i < level.Zones().size(); ++i)
    {
        ZoneCircle& top = instance->Spawn(topWrapper, gameplay);
        ZoneCircle& bottom = instance->Spawn(bottomWrapper, gameplay);
        // The rules complete, show and hide both sides through `Pair()`, so each marker has to
        // know the other.
        top.SetPair(bottom);
        bottom.SetPair(top);
        top.SetZone(level.Zones()[i]);
        // Without a record, or past the end of its flags, a marker stays unfound: with 3 flags for
        // 5 zones, indices 3 and 4 are not completed.
        if (record && i < record->Progress.size() && record->Progress[i])
        {
            top.Complete(foundColor);
            bottom.Complete(foundColor);
        }
        // Only the top marker is listed, which keeps the list's index equal to the zone's.
        markers.push_back(top);
    }
    return markers;
}

void ZoneUtility::ResetZones()
{
    if (instance && instance->_zonesPool)
        instance->_zonesPool->DespawnAll();
}

ZoneCircle& ZoneUtility::Spawn(Node& wrapper, IGameplay& gameplay)
{
    ZoneCircle& marker = _zonesPool->Spawn();
    marker.GetNode().SetParent(wrapper);
    marker.Initialize(gameplay);
    return marker;
}

} // namespace pelmora
