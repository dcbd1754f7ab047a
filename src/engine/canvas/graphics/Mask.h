#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Clips the drawing and the input of its node's children to the node's rectangle, optionally rounded.
class Mask : public Component
{
public:
    explicit Mask(float cornerRadius = 0) : _cornerRadius(cornerRadius) {}

    float CornerRadius() const { return _cornerRadius; }

protected:
    void OnEnable() override { GetNode().MarkChanged(); }
    void OnDisable() override { GetNode().MarkChanged(); }

private:
    float _cornerRadius;
};

} // namespace pelmora
