#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

/// A note about coins that pops up beneath its parent, the coins counter, and goes at the next press anywhere.
class CoinsPanelTooltip : public Component
{
public:
    void Show();
    void Hide();
    bool IsOpen() const { return _isOpen; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    Ref<Node> _note;
    Tween _animation;
    bool _isOpen = false;
};

} // namespace pelmora
