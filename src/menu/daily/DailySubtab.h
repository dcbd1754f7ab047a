#pragma once

#include "menu/subtabs/Subtab.h"

namespace pelmora
{

/// A view of the daily page.
class DailySubtab : public Subtab
{
public:
    enum class Tabs
    {
        Levels,
        Trophies
    };

    virtual Tabs Tab() const = 0;
};

} // namespace pelmora
