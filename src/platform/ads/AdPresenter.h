#pragma once

#include "engine/core/Object.h"
#include "engine/core/Types.h"

namespace pelmora::platform
{

/// Draws the desktop's house ads. The game supplies it, so that they have its look and speak its languages.
/// A creative is any number from 0 up; the presenter goes round those that it has.
class AdPresenter : public virtual Object
{
public:
    /// Told whether the clip was watched to its end.
    using ClosedCallback = std::function<void(bool watched)>;

    virtual void ShowBanner(int creative) = 0;
    virtual void HideBanner() = 0;
    /// Covers the game until the player closes it. With 0 seconds it is a still picture.
    virtual void ShowFullScreen(int creative, float clipSeconds, ClosedCallback onClosed) = 0;
};

} // namespace pelmora::platform
