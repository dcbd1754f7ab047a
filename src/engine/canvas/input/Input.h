#pragma once

#include "engine/canvas/input/Gesture.h"

#include <deque>

namespace pelmora
{

/// A finger, or the mouse while its left button is down.
struct Touch
{
    /// 0 for the first one down.
    int id = 0;
    /// In world space.
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;
    bool began = false;
    /// A lifted finger stays in the list for the frame in which it was lifted.
    bool ended = false;
};

/// Turns what the mouse and the fingers do into events for hit areas, and tells their raw state, which goes on while
/// the events are switched off. There is one at a time, owned by the `Engine`.
class Input : public Object
{
public:
    /// Tells apart the pointers that are down at once; any number will do.
    using Source = std::int64_t;

    Input();
    ~Input() override;

    static Input& Current();

    /// Switching it off lets go of whatever is pressed or dragged, without a click.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

    /// For as long as it lives, what is under this node takes input even while input is off: something that the system
    /// has put over the app.
    void SetOverlay(const Node& overlay);
    /// While it is off, a second finger is ignored altogether.
    void SetMultiTouch(bool enabled) { _multiTouch = enabled; }
    bool IsMultiTouch() const { return _multiTouch; }

    /// How many pixels a pointer may stray before its press becomes a drag.
    int DragThreshold() const { return _dragThreshold; }
    void SetDragThreshold(int pixels) { _dragThreshold = pixels; }

    /// The top-most hit area at a point in world space, whether or not input is on.
    static HitArea* HitTest(Vec2 point);
    /// The area that a tap at that point would press now, or null.
    HitArea* PressTarget(Vec2 point) const;

    // The raw state.

    /// Where the mouse or the first finger is, or last was, in world space.
    Vec2 PointerPosition() const { return _position; }
    bool IsPointerDown() const;
    bool WasPressedThisFrame() const;
    bool WasReleasedThisFrame() const;
    const std::vector<Touch>& Touches() const { return _touches; }
    /// The wheel's notches in this frame; positive is away from the user.
    Vec2 WheelSteps() const { return _wheelSteps; }
    /// The same as an axis, at a tenth for each notch.
    float WheelAxis() const { return _wheelSteps.y * 0.1f; }
    /// The back key, which is Escape on a keyboard.
    bool WasBackReleasedThisFrame() const { return _backReleased; }

    // What the window or the driver reports. It takes effect in the next frame.

    void Press(Source source, Vec2 position);
    /// A source that is not down only hovers.
    void Move(Source source, Vec2 position);
    void Release(Source source);
    void Wheel(Vec2 position, Vec2 steps);
    void ReleaseBackKey();

    /// Lifts every pointer at once, without a click.
    void CancelPointers();
    /// The first step of a frame.
    void Process();

private:
    struct Report
    {
        bool isPress;
        Callback apply;
    };

    struct Contact
    {
        Source source;
        Gesture gesture;
    };

    void ApplyPress(Source source, Vec2 position);
    void ApplyMove(Source source, Vec2 position);
    void ApplyRelease(Source source);
    void ApplyWheel(Vec2 position, Vec2 steps);
    std::shared_ptr<Contact> FindContact(Source source) const;
    Touch& TouchOf(const Contact& contact);
    int FreeId() const;
    void CancelGestures();
    /// The top-most hit area at that point, if it may take input now.
    HitArea* Reach(Vec2 point) const;

    std::deque<Report> _reports;
    std::vector<std::shared_ptr<Contact>> _contacts;
    std::vector<Touch> _touches;
    Ref<const Node> _overlay;
    Vec2 _position;
    Vec2 _wheelSteps;
    int _dragThreshold = 10;
    bool _backReleased = false;
    bool _enabled = true;
    bool _multiTouch = true;
};

} // namespace pelmora
