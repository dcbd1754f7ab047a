#pragma once

#include "engine/canvas/input/Button.h"

namespace pelmora
{

/// Passes on the clicks of the button on its node.
class SettingsButton : public Component
{
public:
    Event<> OnClick;

protected:
    void OnStart() override
    {
        if (Button* button = GetNode().Get<Button>())
            button->OnClick.Subscribe(this, [this] { OnClick.Raise(); });
    }
};

} // namespace pelmora
