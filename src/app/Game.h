#pragma once

namespace pelmora
{

/// Registers the game's two scenes on the running engine and loads the first. The start-up begins with the next frame.
void StartGame();

} // namespace pelmora
