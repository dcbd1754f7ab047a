/*
 * Fits a row of stars to the number of zones in a level and plays their animations. `Initialize`
 * has to run first, as it subscribes to the clicks that fill the stars.
 */
#include "play/hud/GameProgressBar.h"

#include "engine/canvas/layout/StackLayout.h"
#include "engine/scene/Node.h"
#include "play/IGameplay.h"
#include "play/level/Level.h"
#include "play/markers/ZoneCircle.h"

namespace pelmora
{
namespace
{

constexpr int AuthoredPoints = 10;
constexpr float PointSize = 100;
/// A level with fewer zones than this has room to space its stars.
constexpr int CrowdedCount = 6;
constexpr float RoomySpacing = 6;
constexpr float WinStagger = 0.3f;

} // namespace

GameProgressBar::GameProgressBar() : ProgressBar(AuthoredPoints, PointSize) {}

void GameProgressBar::Initialize(const Level& level, IGameplay& gameplay)
{
    gameplay.OnClicked.Subscribe(this, &GameProgressBar::OnClicked);
    const int count = static_cast<int>(level.Zones().size());
    const float spacing = count < CrowdedCount ? RoomySpacing : 0;
    // Too long a row is shrunk to fit: 8 stars make 800, scaled by 0.9375 to 750. Five make 530,
    // so the length stays 750 and the scale 1.
    const float length = std::max(count * (PointSize + spacing), Width);
    GetNode().Get<HorizontalLayout>()->SetSpacing(spacing);
    GetNode().Place(Anchor::Center, {length, PointSize}).SetScale(Width / length);
    ShowPoints(count);
}

void GameProgressBar::OnClicked(ICell* cell)
{
    // Clicks also report cells that are not zone markers; those fill no star.
    auto* marker = dynamic_cast<ZoneCircle*>(cell);
    if (!marker)
        return;
    const Tween flight = FillAnimation(marker->GetNode().WorldPosition());
    _fillSequence = Sequence(this).Append(flight).Join(marker->PlayCompleteAnimation());
}

Sequence GameProgressBar::WinAnimation(const std::vector<Ref<ZoneCircle>>& markers)
{
    const Sequence cheer(this);
    // The shorter list sets the count. Star, marker and the marker's pair start together, 0.3 s
    // after the ones before, so the third set starts at 0.6 s.
    for (size_t i = 0; i < std::min(markers.size(), _progressPoints.size()); ++i)
    {
        const float start = WinStagger * static_cast<float>(i);
        cheer.Insert(start, _progressPoints[i]->WinAnimation())
            .Insert(start, markers[i]->PlayWinAnimation())
            .Insert(start, markers[i]->Pair()->PlayWinAnimation());
    }
    return cheer;
}

} // namespace pelmora
