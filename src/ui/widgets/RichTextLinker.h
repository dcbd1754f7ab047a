#pragma once

#include "engine/canvas/input/HitArea.h"

namespace pelmora
{

/// Reports taps on the links of the label on its node.
class RichTextLinker : public HitArea
{
public:
    /// With the link's id.
    Event<const std::string&> OnLink;

    bool HandlesPress() const override { return true; }
    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace pelmora
