#pragma once

#include "content/documents/LocalizationTable.h"

namespace pelmora
{

// UNBUILT: an entry of the notification schedule. It is not nested in its manager, so that it can be forward-declared.
struct RemoteNotification
{
    LocalizationTable Localization;
};

} // namespace pelmora
