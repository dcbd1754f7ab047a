/*
 * Stores the consent as 1 or 0 under the key given at construction; only 1 counts as accepted.
 */
#include "services/consent/BaseGdprPlatform.h"

#include "engine/io/Preferences.h"

namespace pelmora
{

bool BaseGdprPlatform::IsGDPRAccepted() const
{
    return Preferences::GetInt(_acceptedKey) == 1;
}

void BaseGdprPlatform::SetIsGDPRAccepted(bool accepted)
{
    Preferences::SetInt(_acceptedKey, accepted ? 1 : 0);
}

} // namespace pelmora
