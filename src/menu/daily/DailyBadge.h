#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/AButtonBadge.h"

namespace pelmora
{

class TabButton;

/// Marks the daily tab at the first start of each day: `button.GetNode().Add<DailyBadge>(button)`.
class DailyBadge : public AButtonBadge
{
public:
    explicit DailyBadge(TabButton& button);

    void DisableBadge() override;

protected:
    void OnCreated() override;

private:
    Routine Decide();

    Ref<TabButton> _dailyButton;
    Ref<Node> _badgeObject;
    /// Not the component's own host, which would drop the decision while the tab bar is hidden.
    RoutineRunner _host;
};

} // namespace pelmora
