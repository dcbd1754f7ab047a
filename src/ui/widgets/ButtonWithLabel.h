#pragma once

#include "ui/kit/Buttons.h"

namespace pelmora
{

/// A button that is a line of text, which fills its face.
class ButtonWithLabel : public kit::TapButton
{
public:
    explicit ButtonWithLabel(kit::Font font = kit::Type::Strong) : TapButton(0.98f), _font(font) {}

    Ref<Label> Text;

protected:
    void OnCreated() override
    {
        TapButton::OnCreated();
        Text = kit::Text(Face(), "Label", {}, _font);
    }

private:
    kit::Font _font;
};

} // namespace pelmora
