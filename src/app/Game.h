#pragma once

namespace pelmora
{

/// Sets the game up on the running engine.
void StartGame();

} // namespace pelmora
