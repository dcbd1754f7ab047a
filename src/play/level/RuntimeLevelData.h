#pragma once

#include "progress/ProgressTypes.h"

#include <string>

namespace pelmora
{

class Level;

/// The level being played: its file, its catalogue record, its progress, and where it was started from.
struct RuntimeLevelData
{
    /// Releases the level and lets go of the rest.
    void Dispose();

    std::shared_ptr<pelmora::Level> Level;
    LevelInfoPtr LevelInfo;
    /// Replaced when a lost level is continued.
    LevelProgressDataPtr LevelProgressData;
    std::string Placement;
};

} // namespace pelmora
