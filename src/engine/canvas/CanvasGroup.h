#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Fades a node with its children, and can switch off their input.
class CanvasGroup : public Component
{
public:
    float Alpha() const { return _alpha; }
    CanvasGroup& SetAlpha(float alpha);

    /// When false, pointers pass through everything in the group. Alpha has no effect on input.
    bool BlocksInput() const { return _blocksInput; }
    CanvasGroup& SetBlocksInput(bool blocks);

    /// When false, the group's controls still stop pointers but do not react.
    bool IsInteractable() const { return _interactable; }
    CanvasGroup& SetInteractable(bool interactable);

private:
    float _alpha = 1;
    bool _blocksInput = true;
    bool _interactable = true;
};

} // namespace pelmora
