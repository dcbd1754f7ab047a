#pragma once

#include "services/analytics/PurchaseParams.h"

namespace pelmora
{

/// What the player gave in an exchange for a rewarded video: the last one loaded, worth what it earns.
PurchaseParams LastVideoPrice();

} // namespace pelmora
