#pragma once

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace pelmora
{

/// The counted lock that switches input off while animations run, the multi-touch switch, and the screen's measures.
class Screen : public virtual Object
{
public:
    /// Raised when the measures are first taken, and again when the window changes its size.
    static Event<> OnMeasured;

    void Initialize();

    // In pixels; 0 until a frame after `Initialize`.
    static float ScreenHeight();
    static float TopOffset();
    static float BottomOffset();
    /// The safe area's width in pixels.
    static float ScreenWidth();

    void DisableInteractions();
    /// `force` clears every lock.
    void EnableInteractions(bool force = false);
    bool IsInteractable() const { return _count <= 0; }
    void SetActiveMultitouch(bool active);

private:
    Routine KeepMeasured();

    int _count = 0;
};

} // namespace pelmora
