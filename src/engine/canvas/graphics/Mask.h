#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Clips the drawing and the input of its node's children to the node's rectangle, optionally rounded. Inside each
/// side it can fade them out over a length, so that what is cut there reads as going on beyond.
class Mask : public Component
{
public:
    explicit Mask(float cornerRadius = 0) : _cornerRadius(cornerRadius) {}

    float CornerRadius() const { return _cornerRadius; }

    /// In the node's units; none by default.
    const Insets& Fade() const { return _fade; }
    Mask& SetFade(Insets fade);

protected:
    void OnEnable() override { GetNode().MarkChanged(); }
    void OnDisable() override { GetNode().MarkChanged(); }

private:
    float _cornerRadius;
    Insets _fade;
};

} // namespace pelmora
