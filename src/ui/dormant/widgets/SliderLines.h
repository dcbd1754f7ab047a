#pragma once

#include "engine/canvas/input/Slider.h"
#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

/// One notch of a slider's scale, lit once the value has passed it.
class SliderLines : public Component
{
public:
    SliderLines(int id, Slider& slider, ASwitcher& switcher) : _id(id), _slider(slider), _switcher(switcher) {}

protected:
    void OnStart() override
    {
        Show(_slider->Value());
        _slider->OnValueChanged.Subscribe(this, &SliderLines::Show);
    }

private:
    void Show(float value) { _switcher->SetState(static_cast<float>(_id) < value); }

    int _id;
    Ref<Slider> _slider;
    Ref<ASwitcher> _switcher;
};

} // namespace pelmora
