#pragma once

#include "engine/canvas/graphics/Image.h"

#include <optional>

namespace pelmora
{

/// Something that shows on or off, and may be busy getting there.
class SwitcherBase : public Component
{
public:
    virtual void SetState(bool /*value*/, bool /*fast*/) {}

    bool Locked = false;
};

/// A knob that slides between two places over a background that changes colour. It drops requests while it slides.
class Switcher : public SwitcherBase
{
public:
    struct Settings
    {
        Ref<Node> pointer;
        Ref<Node> enabledPosition;
        Ref<Node> disabledPosition;
        /// Optional.
        Ref<Image> background;
        Color enabledColor;
        Color disabledColor;
        float switchTime = 0.2f;
        std::function<float(float)> curve = [](float t) { return t; };
    };

    explicit Switcher(Settings settings) : _settings(std::move(settings)) {}

    void SetState(bool value, bool fast) override;

    std::optional<bool> Value;

private:
    /// Part of the way from the other value's look to this one's.
    void Show(bool value, float moved, float tinted);

    Settings _settings;
};

} // namespace pelmora
