#pragma once

#include "foundation/prefs/PrefsValue.h"

namespace pelmora
{

// UNBUILT
class CategoriesPanel
{
public:
    /// The format of the stored categories. Any but 1 has them fetched again.
    static inline PrefsInt CategoriesVersion{"categories-version-key", 1};
};

} // namespace pelmora
