/*
 * Keeps the labels at one common scale of the full sizes they had at construction. `LateUpdate`
 * compares their texts and widths with those it last saw, and only on a difference measures them
 * again and sets their styles.
 */
#include "engine/canvas/graphics/SharedTextSize.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace pelmora
{

SharedTextSize::SharedTextSize(std::vector<Ref<Label>> labels) : _labels(std::move(labels))
{
    for (const Ref<Label>& label : _labels)
    {
        _fullSizes.push_back(label->Style().size);
        _leastScale = std::min(_leastScale, label->Style().minScale);
    }
}

std::vector<SharedTextSize::Seen> SharedTextSize::Look() const
{
    std::vector<Seen> seen;
    // A label that is gone leaves an empty entry, so that the indices still match.
    for (const Ref<Label>& label : _labels)
        seen.push_back(label ? Seen{label->Text(), label->GetNode().Width()} : Seen{});
    return seen;
}

float SharedTextSize::FittingSize() const
{
    float scale = 1;
    for (size_t i = 0; i < _labels.size(); ++i)
    {
        const Label& label = *_labels[i];
        // The label is measured at its present, perhaps reduced size, and this converts to the
        // full one: 150 wide at size 20 is 300 at size 40, and a room of 200 then gives a scale of
        // 0.67.
        const Vec2 needed = label.PreferredSize() * (_fullSizes[i] / label.Style().size);
        const Vec2 room = label.GetNode().Size();
        if (needed.x > room.x && room.x > 0)
            scale = std::min(scale, room.x / needed.x);
        if (needed.y > room.y && room.y > 0)
            scale = std::min(scale, room.y / needed.y);
    }
    // Below the least scale a label cuts its text short, as it would alone.
    return std::max(scale, _leastScale);
}

void SharedTextSize::LateUpdate()
{
    std::vector<Seen> seen = Look();
    // Once any label is gone the others keep their sizes; `FittingSize` relies on all of them
    // being there.
    if (seen == _seen || std::ranges::any_of(_labels, [](const Ref<Label>& label) { return !label; }))
        return;
    _seen = std::move(seen);
    const float scale = FittingSize();
    for (size_t i = 0; i < _labels.size(); ++i)
    {
        TextStyle style = _labels[i]->Style();
        style.size = _fullSizes[i] * scale;
        _labels[i]->SetStyle(style);
    }
}

} // namespace pelmora
