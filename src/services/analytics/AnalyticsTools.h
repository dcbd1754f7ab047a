#pragma once

#include "engine/core/DateTime.h"

namespace pelmora
{

/// The two dates that analytics keeps between runs, in local time.
namespace AnalyticsTools
{

/// The first start after consent. The first call stamps it.
DateTime InstallDateTime();
/// The start of the latest session.
DateTime PrevStartDateTime();
void SetPrevStartDateTime(DateTime time);

} // namespace AnalyticsTools

} // namespace pelmora
