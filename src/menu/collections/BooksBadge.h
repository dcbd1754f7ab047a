#pragma once

#include "menu/tabs/TabBadge.h"

#include <cstdint>

namespace pelmora
{

/// Marks the collections tab at the first start of a day on which the collections have changed.
class BooksBadge : public TabBadge
{
public:
    using TabBadge::TabBadge;

    /// The collections' version at the last check; 0 if there was none or it is unreadable.
    static std::int64_t LastVersion();
    static void SetLastVersion(std::int64_t version);

protected:
    void OnCreated() override;

private:
    Routine Decide();
};

} // namespace pelmora
