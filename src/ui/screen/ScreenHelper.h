#pragma once

namespace pelmora
{

/// What kind of device the game runs on.
class ScreenHelper
{
public:
    /// Its shorter side has 600 density-independent pixels or more. Asked once a run.
    static bool IsTablet();
};

} // namespace pelmora
