#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

class CanvasGroup;

/// A tip that shows above or below a tool for three seconds.
class GameToolToolTip : public Component
{
public:
    GameToolToolTip(Node& topArrow, Node& bottomArrow);

    /// With `arrowTop` it hangs under the target.
    void Show(Node& target, bool arrowTop);
    void Hide();

protected:
    void OnCreated() override;
    void OnDisable() override { Hide(); }

private:
    Routine Appear();

    Ref<Node> _topArrow;
    Ref<Node> _bottomArrow;
    Ref<CanvasGroup> _group;
};

} // namespace pelmora
