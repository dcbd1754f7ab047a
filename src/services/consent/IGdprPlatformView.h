#pragma once

#include "engine/core/Event.h"

namespace pelmora
{

/// Whatever asks the player for consent.
class IGdprPlatformView : public virtual Object
{
public:
    /// Raised once the player has accepted and the view has closed.
    Event<> OnGdprWindowAccept;
};

} // namespace pelmora
