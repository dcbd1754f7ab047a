#pragma once

#include "menu/access/PictureAccess.h"

namespace pelmora
{

/// Ends `access` with the gates of a page that asks for neither energy nor lives, and runs it.
inline void RunFreeAccess(PictureAccess access, const LevelInfoPtr& picture)
{
    if (PictureAccess::IsLockedSpecial(picture))
        access.EarnSpecial();
    else
        access.OfferPremium().IntroduceTimed().ConfirmRestart();
    access.LaunchFromCategory().Run();
}

} // namespace pelmora
