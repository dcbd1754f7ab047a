#pragma once

#include "engine/canvas/input/HitArea.h"

namespace pelmora
{

/// Follows one pointer from its press to its release, and tells the hit areas under it what it turns out to be:
/// a click or a drag. Any of them may be destroyed, or cancel the gesture, from its own handler.
class Gesture
{
public:
    Gesture(int id, Vec2 position);

    int Id() const { return _pointer.id; }

    /// Presses what is under the pointer. Without this or `BeginBeside` the gesture tells nobody anything.
    void Begin();
    /// For a pointer pressed beside the stage's viewport: what is at `point` inside it may take the drag, and
    /// nothing is pressed or clicked.
    void BeginBeside(Vec2 point);
    void Move(Vec2 position, float dragThreshold);
    /// Raises the drag event for the moves of this frame.
    void FlushDrag();
    void End();
    /// Lets go without a click, and stays silent from then on.
    void Cancel();

private:
    void Begin(Vec2 point, bool pressable);
    void BeginDrag(float threshold);
    void ReleasePress();

    Pointer _pointer;
    Vec2 _reportedPosition;
    Ref<HitArea> _pressed;
    Ref<HitArea> _dragged;
    /// Everything that could take the drag, the nearest first.
    std::vector<Ref<HitArea>> _draggables;
    bool _strayed = false;
    bool _cancelled = false;
};

} // namespace pelmora
