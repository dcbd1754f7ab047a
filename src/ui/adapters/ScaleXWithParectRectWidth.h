#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Scales its node, in proportion, to be as wide as its parent.
class ScaleXWithParectRectWidth : public Component
{
protected:
    /// A node of a fixed size is not told when its parent is resized, so this looks in every frame.
    void LateUpdate() override { Fit(); }
    void OnEnable() override { Fit(); }
    void OnResized() override { Fit(); }

private:
    void Fit();
};

} // namespace pelmora
