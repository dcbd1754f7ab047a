#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// A spacer in a column, as high as the notch at the top of the screen. It takes no room when its height is 0.
class IphoneXExtraPixels : public Component
{
public:
    /// `defaultValue` is the height on a device without a notch. A bottom spacer has no height.
    explicit IphoneXExtraPixels(float defaultValue = 0, bool bottom = false)
        : _defaultValue(defaultValue), _bottom(bottom)
    {}

    float Height() const { return _height; }

protected:
    void OnCreated() override;

private:
    void Init();
    void UpdateVisibility();

    float _defaultValue;
    bool _bottom;
    float _height = 0;
};

} // namespace pelmora
