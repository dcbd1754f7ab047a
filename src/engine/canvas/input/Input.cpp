/*
 * Queues what the platform reports and applies it in `Process`, once a frame, so that state and
 * events change at one point. Each pressed source has a contact, which owns its gesture, and a
 * touch, which is the state that can be polled. Hit tests walk the canvas from the top down, and
 * while input is off they reach only what lies inside the overlay.
 */
#include "engine/canvas/input/Input.h"

#include "engine/canvas/CanvasTree.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"

namespace pelmora
{
namespace
{

// Set by the constructor and cleared by the destructor; `Current` throws in between lives.
Input* current = nullptr;

HitArea* AreaAt(const CanvasEntry& entry, Vec2 point)
{
    for (const auto& component : entry.node->Components())
    {
        auto* area = dynamic_cast<HitArea*>(component.get());
        // The point must also lie inside the entry's clip, so that what is cut from view takes no
        // pointers.
        if (area && area->IsActiveAndEnabled() && area->Contains(point) && entry.clip->Contains(point))
            return area;
    }
    return nullptr;
}

/// The nearest point of the stage's viewport. A pointer beside it works on what lies level with it at its edge.
Vec2 IntoViewport(Vec2 point)
{
    const Rect viewport = Stage::Current().Viewport();
    constexpr float Inside = 0.5f;
    // A viewport too narrow for the inset would give `clamp` crossed bounds, so the point is left
    // alone. In one from 0 to 100, an x of -20 becomes 0.5 and 130 becomes 99.5; y is never moved.
    if (viewport.width <= 2 * Inside || (point.x >= viewport.x && point.x <= viewport.Max().x))
        return point;
    return {std::clamp(point.x, viewport.x + Inside, viewport.Max().x - Inside), point.y};
}

} // namespace

Input::Input()
{
    current = this;
}

Input::~Input()
{
    current = nullptr;
}

Input& Input::Current()
{
    if (!current)
        throw std::logic_error("there is no input without an engine");
    return *current;
}

void Input::SetEnabled(bool enabled)
{
    _enabled = enabled;
    // The contacts stay, so that the releases still to come find their touches.
    if (!enabled)
        CancelGestures();
}

HitArea* Input::HitTest(Vec2 point)
{
    CanvasTree tree;
    const std::vector<CanvasEntry>& entries = tree.Collect(Stage::Current());
    // Later entries lie on top, so the walk starts from the last.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
    {
        if (HitArea* area = entry->blocksInput ? AreaAt(*entry, point) : nullptr)
            return area;
    }
    return nullptr;
}

void Input::SetOverlay(const Node& overlay)
{
    _overlay = overlay;
}

HitArea* Input::Reach(Vec2 point) const
{
    // With input off and no overlay the tree need not be collected at all.
    HitArea* hit = _enabled || _overlay ? HitTest(point) : nullptr;
    // With input off, a hit outside the overlay counts as none; nothing beneath it is tried.
    return hit && (_enabled || hit->GetNode().IsInside(*_overlay)) ? hit : nullptr;
}

HitArea* Input::PressTarget(Vec2 point) const
{
    const HitArea* hit = Reach(point);
    return hit ? HitArea::FindHandler(&hit->GetNode(), &HitArea::HandlesPress) : nullptr;
}

bool Input::IsPointerDown() const
{
    return std::ranges::any_of(_touches, [](const Touch& touch) { return touch.id == 0 && !touch.ended; });
}

bool Input::WasPressedThisFrame() const
{
    // A quick tap can begin and end within one frame, and then this and `WasReleasedThisFrame` are
    // both true.
    return std::ranges::any_of(_touches, [](const Touch& touch) { return touch.id == 0 && touch.began; });
}

bool Input::WasReleasedThisFrame() const
{
    return std::ranges::any_of(_touches, [](const Touch& touch) { return touch.id == 0 && touch.ended; });
}

void Input::Press(Source source, Vec2 position)
{
    _reports.push_back({true, [this, source, position] { ApplyPress(source, position); }});
}

void Input::Move(Source source, Vec2 position)
{
    _reports.push_back({false, [this, source, position] { ApplyMove(source, position); }});
}

void Input::Release(Source source)
{
    _reports.push_back({false, [this, source] { ApplyRelease(source); }});
}

void Input::Wheel(Vec2 position, Vec2 steps)
{
    _reports.push_back({false, [this, position, steps] { ApplyWheel(position, steps); }});
}

void Input::ReleaseBackKey()
{
    _reports.push_back({false, [this] { _backReleased = true; }});
}

void Input::CancelPointers()
{
    // Goes first, while the contacts are still there to be told.
    CancelGestures();
    _reports.clear();
    _contacts.clear();
    _touches.clear();
}

void Input::Process()
{
    // An ended touch lives until the next call, so that a whole frame can see the release.
    std::erase_if(_touches, [](const Touch& touch) { return touch.ended; });
    // Keeps the id and position, and resets the delta and the flags of the last frame.
    for (Touch& touch : _touches)
        touch = {touch.id, touch.position};
    _wheelSteps = {};
    _backReleased = false;

    // A press that follows a release waits for the next frame, so that a slow frame never merges two taps.
    while (!_reports.empty() && !(_reports.front().isPress && std::ranges::any_of(_touches, &Touch::ended)))
    {
        // Taken off the queue before it runs, because a handler may add reports or clear them.
        // With press, release, press queued, the first two run now and the last stays for the next
        // frame with all behind it.
        const Callback apply = std::move(_reports.front().apply);
        _reports.pop_front();
        Log::Contain("Input", apply);
    }
    // Walks a copy, since handlers may change the contacts. However many moves a frame brought,
    // the drag is reported once here.
    for (const auto& contact : std::vector(_contacts))
        Log::Contain("Input", [&] { contact->gesture.FlushDrag(); });
}

void Input::ApplyPress(Source source, Vec2 position)
{
    // A second press of a held source is ignored, and so is a second finger without multi-touch;
    // that finger's moves and release then find no contact.
    if (FindContact(source) || (!_multiTouch && !_contacts.empty()))
        return;

    const int id = FreeId();
    // Shared, so that the gesture outlives its own handlers even if one of them clears the
    // contacts.
    const auto contact = std::make_shared<Contact>(Contact{source, Gesture(id, position)});
    _contacts.push_back(contact);
    _touches.push_back({.id = id, .position = position, .began = true});
    std::ranges::sort(_touches, {}, &Touch::id);
    if (id == 0)
        _position = position;
    const Vec2 inside = IntoViewport(position);
    // The contact and touch remain, so the pointer can still be polled, but its gesture was never
    // begun and tells nobody anything.
    if (!_enabled && !Reach(inside))
        return;
    // A tap beside the viewport does nothing, but a drag from there still moves what it is level with.
    if (inside == position)
        contact->gesture.Begin();
    else
        contact->gesture.BeginBeside(inside);
}

void Input::ApplyMove(Source source, Vec2 position)
{
    const auto contact = FindContact(source);
    // Follows the pointer with id 0, or any that moves while nothing is pressed.
    if (_contacts.empty() || (contact && contact->gesture.Id() == 0))
        _position = position;
    if (!contact)
        return;

    Touch& touch = TouchOf(*contact);
    // Moves within a frame add up: from 10 to 14 and then to 20 gives 4 + 6 = 10.
    touch.delta += position - std::exchange(touch.position, position);
    contact->gesture.Move(position, static_cast<float>(_dragThreshold));
}

void Input::ApplyRelease(Source source)
{
    const auto contact = FindContact(source);
    if (!contact)
        return;

    TouchOf(*contact).ended = true;
    // Removed before `End` calls handlers, so they no longer find this contact; the local pointer
    // keeps the gesture alive.
    std::erase(_contacts, contact);
    contact->gesture.End();
}

void Input::ApplyWheel(Vec2 position, Vec2 steps)
{
    // Counted even if no area takes the wheel.
    _wheelSteps += steps;
    if (_contacts.empty())
        _position = position;

    const Vec2 inside = IntoViewport(position);
    const HitArea* hit = Reach(inside);
    if (!hit)
        return;
    if (HitArea* taker = HitArea::ChooseFor(steps, HitArea::FindHandlers(&hit->GetNode(), &HitArea::HandlesWheel)))
        taker->OnWheel({0, inside, inside, {}}, steps);
}

std::shared_ptr<Input::Contact> Input::FindContact(Source source) const
{
    const auto found = std::ranges::find(_contacts, source, &Contact::source);
    return found == _contacts.end() ? nullptr : *found;
}

Touch& Input::TouchOf(const Contact& contact)
{
    // Always finds one: contact and touch are added together, and a touch is erased only after its
    // contact was released.
    return *std::ranges::find(_touches, contact.gesture.Id(), &Touch::id);
}

int Input::FreeId() const
{
    // The lowest id not in use: with 0 and 2 taken it is 1. A touch that ended this frame still
    // holds its own.
    int id = 0;
    while (std::ranges::find(_touches, id, &Touch::id) != _touches.end())
        ++id;
    return id;
}

void Input::CancelGestures()
{
    // Walks a copy, because a handler may change the contacts.
    for (const auto& contact : std::vector(_contacts))
        Log::Contain("Input", [&] { contact->gesture.Cancel(); });
}

} // namespace pelmora
