#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/AButtonBadge.h"

#include <cstdint>

namespace pelmora
{

class TabButton;

/// Marks the collections tab at the first start of a day on which the collections have changed.
class BooksBadge : public AButtonBadge
{
public:
    explicit BooksBadge(TabButton& button);

    /// The collections' version at the last check; 0 if there was none or it is unreadable.
    static std::int64_t LastVersion();
    static void SetLastVersion(std::int64_t version);

    void DisableBadge() override { _badgeObject->SetActive(false); }

protected:
    void OnCreated() override;

private:
    Routine Decide();

    Ref<TabButton> _button;
    Ref<Node> _badgeObject;
    /// Not the component's own host, which would drop the decision while the menu is hidden.
    RoutineRunner _host;
};

} // namespace pelmora
