#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

class Label;

/// Lets a developer tune, with the slider on its node, how far a finger may stray before a tap becomes a drag.
class DebugDragThreshold : public Component
{
public:
    /// The threshold at the slider's right end, in pixels.
    static constexpr int MaxThreshold = 100;

    explicit DebugDragThreshold(Label& title);

    static int PixelDragThreshold();
    static void SetPixelDragThreshold(int pixels);

    void OnChangedValue(float pixels);

protected:
    void OnStart() override;

private:
    Ref<Label> _title;
};

} // namespace pelmora
