#pragma once

#include "engine/core/Object.h"

namespace pelmora
{

/// Starts a mail to the support desk, with a report on the device below the room for the player's words.
class Support : public virtual Object
{
public:
    /// Null until `Initialize`.
    static Support* Instance();
    void Initialize();

    static void SendEmail();
};

} // namespace pelmora
