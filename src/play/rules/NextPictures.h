#pragma once

#include "menu/TabScreen.h"
#include "progress/ProgressTypes.h"

#include <vector>

namespace pelmora
{

/// The pictures, at most two, that the win screen is likely to offer after one that was started from that place.
std::vector<LevelInfoPtr> PicturesToPreload(const LevelInfoPtr& current, TabScreen startedFrom);

} // namespace pelmora
