#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/AButtonBadge.h"

namespace pelmora
{

class TabButton;

/// Marks the events tab until the player has looked at the running event: `button.GetNode().Add<EventsBadge>(button)`.
class EventsBadge : public AButtonBadge
{
public:
    explicit EventsBadge(TabButton& button);

    void DisableBadge() override;

protected:
    void OnCreated() override;

private:
    Routine Decide();

    Ref<TabButton> _button;
    Ref<Node> _badgeObject;
    /// Not the component's own host, which would drop the decision while the tab bar is hidden.
    RoutineRunner _host;
};

} // namespace pelmora
