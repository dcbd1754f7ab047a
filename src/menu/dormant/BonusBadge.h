#pragma once

#include "menu/tabs/TabBadge.h"

namespace pelmora
{

/// The dot on the bonus subtab. It has one chance to show: the first time that it starts, on the player's first day.
class BonusBadge : public TabBadge
{
public:
    explicit BonusBadge(TabButton& button);

    static bool IsCompleted();
    static void SetIsCompleted(bool completed);

protected:
    void OnCreated() override;
    void OnStart() override;
};

} // namespace pelmora
