#pragma once

namespace pelmora
{

/// The screen's density and the room that a notch takes, from the screen-tools plug-in.
class ScreenToolWrapper
{
public:
    static float Density();
    /// The height of the top safe area in density-independent pixels.
    static float IphoneXExtraPixels();
    static float IphoneXExtraBottomPixels() { return 0; }
    static float GetHeightBackForSattusBarAndroid();
    static bool IsIphoneX() { return false; }
    static bool IsTablet() { return false; }
};

} // namespace pelmora
