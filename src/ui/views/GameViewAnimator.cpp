/*
 * Starts the music, initialises a zoomable picture found under its node and sets the stage to 30
 * frames a second as the view begins to show.
 */
#include "ui/views/GameViewAnimator.h"

#include "engine/scene/Stage.h"
#include "play/field/PinchableScrollRect.h"
#include "ui/audio/AudioManager.h"

namespace pelmora
{

namespace
{
constexpr int GameFrameRate = 30;
}

void GameViewAnimator::OnStartShow()
{
    AudioManager::StartPlayBackgroundMusic();
    AudioManager::PlayMusic();
    if (auto* zoom = GetNode().GetInChildren<PinchableScrollRect>())
        zoom->Initialize();
    Stage::Current().SetTargetFrameRate(GameFrameRate);
}

} // namespace pelmora
