#pragma once

namespace pelmora
{

class Scene;

/// Builds the scene in which the game is played: its services, the menu and the game screen.
void BuildMainScene(Scene& scene);

} // namespace pelmora
