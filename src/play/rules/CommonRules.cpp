/*
 * Holds the stateless steps that the rule sets share, from reading the life limit to placing a
 * hint. The callers keep the life counts and pass them in, and the field supplies the markers that
 * are still to be found.
 */
#include "play/rules/CommonRules.h"

#include "app/GameConstants.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/scene/Node.h"
#include "play/field/Field.h"
#include "play/level/Level.h"
#include "play/markers/ZoneCircle.h"
#include "services/device/VibrationManager.h"
#include "ui/audio/AudioManager.h"

#include <span>

namespace pelmora::CommonRules
{

int MaxLives()
{
    // The floor of 1 also keeps the division in `ShowLives` defined.
    return std::max(RemoteConfigManager::GetInt(RemoteKey::lifes_count), 1);
}

// A zone that the level does not hold gives the number of zones, which is no valid index.
int ZoneIndex(const Level& level, const ICell& cell)
{
    // By identity, since two zones may share a position.
    return static_cast<int>(std::ranges::find(level.Zones(), cell.Zone()) - level.Zones().begin());
}

void ShowLives(Field& field, int current, int maximum)
{
    // The heart takes a fraction and the counter the number itself: 2 of 5 lives give 0.4 and 2.
    field.UpdateHeartView(static_cast<float>(current) / static_cast<float>(maximum));
    field.UpdateLifeCounterView(static_cast<float>(current));
}

void PlayMissFeedback()
{
    AudioManager::Play(SoundClip::WrongSelect);
    VibrationManager::VibrateIfSupportAndEnabled(VibrationManager::VibrationType::VIBRATE);
}

void ShowHint(Field& field)
{
    const std::vector<ZoneCircle*> unfound = field.GetNextZones();
    if (unfound.empty())
        return;
    ZoneCircle& hinted = *unfound.front();
    field.PrepareShadow(hinted.GetNode().LocalPosition(), hinted.GetNode().Size() * 2);
    // The list is not empty here, so skipping its first entry is valid; with a single marker the
    // loop has nothing to do.
    for (ZoneCircle* other : std::span(unfound).subspan(1))
    {
        other->SetAsLastSibling();
        other->Pair()->SetAsLastSibling();
    }
    for (ZoneCircle* marker : {&hinted, hinted.Pair()})
    {
        marker->Show(GameConstants::ZoneHintColor);
        marker->StartHintAnimation();
    }
}

} // namespace pelmora::CommonRules
