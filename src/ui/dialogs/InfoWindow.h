#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

class Label;

/// A message with one button, which closes it.
class InfoWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    /// A title or a description with an empty key is left out. `onClose` runs once the window has hidden.
    void Initialize(const std::string& titleKey, const std::string& descriptionKey, const std::string& buttonTitleKey,
                    Callback onClose = {});

    void OnHidden() override { Call(_onClosed); }

protected:
    void Build() override;

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _buttonText;

private:
    Callback _onClosed;
};

} // namespace pelmora
