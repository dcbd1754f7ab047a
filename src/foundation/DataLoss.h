#pragma once

#include "engine/core/Types.h"

/// Tells the player, once a run, that stored progress was damaged and that nothing on the disk could give it back.
/// Whoever finds such a loss reports it; the menu shows the notice as soon as it is up.
namespace pelmora::DataLoss
{

void Report();

/// `show` opens the notice, at once if a loss has been reported and otherwise at the first report.
void ShowWith(Callback show);

} // namespace pelmora::DataLoss
