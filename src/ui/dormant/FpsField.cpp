/*
 * Keeps the last ten frame times and shows the rate they give.
 */
#include "ui/dormant/FpsField.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/core/Time.h"

#include <fmt/core.h>

#include <numeric>

namespace pelmora
{

namespace
{
constexpr size_t AveragedFrames = 10;
}

FpsField::FpsField(Label& field) : _field(field) {}

void FpsField::Update()
{
    _list.push_back(Time::Delta());
    if (_list.size() > AveragedFrames)
        _list.pop_front();
    const float seconds = std::accumulate(_list.begin(), _list.end(), 0.0f);
    // Divides frames by their total time: ten frames of 0.02 seconds give 10 / 0.2 = 50.
    _field->SetText(fmt::format("{:.7g}", static_cast<float>(_list.size()) / seconds));
}

} // namespace pelmora
