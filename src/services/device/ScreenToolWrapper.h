#pragma once

namespace pelmora
{

// UNBUILT
class ScreenToolWrapper
{
public:
    static float IphoneXExtraPixels() { return 0; }
};

} // namespace pelmora
