#pragma once

#include "engine/scene/Stage.h"

namespace pelmora
{

class Level;

/// Starts a level in a scene of its own.
struct Gamer
{
    /// The index under which that scene is to be registered with the stage.
    static constexpr int GameScene = 2;

    static void StartLevel(const std::shared_ptr<Level>&) { Stage::Current().LoadSceneAsync(GameScene); }
};

} // namespace pelmora
