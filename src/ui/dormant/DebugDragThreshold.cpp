/*
 * Keeps the drag threshold in the preferences. A slider move is saved first and then read back for
 * the input and the title, so both follow the stored number.
 */
#include "ui/dormant/DebugDragThreshold.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/input/Input.h"
#include "engine/canvas/input/Slider.h"
#include "engine/io/Preferences.h"

namespace pelmora
{

namespace
{
constexpr std::string_view ThresholdKey = "pixelDragThreshold";
}

DebugDragThreshold::DebugDragThreshold(Label& title) : _title(title) {}

int DebugDragThreshold::PixelDragThreshold()
{
    // Until a value has been saved, the input's current threshold stands in.
    return Preferences::GetInt(ThresholdKey, Input::Current().DragThreshold());
}

void DebugDragThreshold::SetPixelDragThreshold(int pixels)
{
    Preferences::SetInt(ThresholdKey, pixels);
}

void DebugDragThreshold::OnStart()
{
    _title->SetText(std::to_string(PixelDragThreshold()));
    auto& slider = GetNode().Ensure<Slider>();
    // Set silently, so that opening the panel saves nothing. A threshold of 25 puts the slider at
    // 0.25.
    slider.SetValueSilently(static_cast<float>(PixelDragThreshold()) / MaxThreshold);
    slider.OnValueChanged.Subscribe(this, [this](float fraction) { OnChangedValue(fraction * MaxThreshold); });
}

void DebugDragThreshold::OnChangedValue(float pixels)
{
    // The cast drops decimals: 0.257 of the slider is 25.7, saved as 25.
    SetPixelDragThreshold(static_cast<int>(pixels));
    Input::Current().SetDragThreshold(PixelDragThreshold());
    _title->SetText(std::to_string(PixelDragThreshold()));
}

} // namespace pelmora
