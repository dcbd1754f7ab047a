#pragma once

#include "engine/canvas/input/Button.h"

namespace pelmora
{

/// A button that wears a "new" badge until it has been tapped once.
class UserCreateButton : public Button
{
public:
    explicit UserCreateButton(Node& badge) : _badge(badge) {}

protected:
    void OnStart() override;
    void OnEnable() override;

private:
    Ref<Node> _badge;
};

} // namespace pelmora
