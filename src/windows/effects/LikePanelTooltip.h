#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Thanks the player for a like, and goes away by itself.
class LikePanelTooltip : public Component
{
public:
    /// Ignored while it is open.
    void Show();
    void Hide();

protected:
    void OnCreated() override;

private:
    Ref<Node> _panel;
};

} // namespace pelmora
