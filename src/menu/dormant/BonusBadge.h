#pragma once

#include "engine/core/Ref.h"
#include "ui/widgets/AButtonBadge.h"

namespace pelmora
{

class TabButton;

/// The dot on the bonus subtab. It has one chance to show: the first time that it starts, on the player's first day.
class BonusBadge : public AButtonBadge
{
public:
    explicit BonusBadge(TabButton& button);

    static bool IsCompleted();
    static void SetIsCompleted(bool completed);

    void DisableBadge() override;

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    Ref<TabButton> _button;
    Ref<Node> _badgeObject;
};

} // namespace pelmora
