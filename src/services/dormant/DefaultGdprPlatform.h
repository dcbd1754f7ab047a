#pragma once

#include "services/consent/BaseGdprPlatform.h"

namespace pelmora
{

/// Asks every player who has not accepted yet, wherever they are.
class DefaultGdprPlatform : public BaseGdprPlatform
{
public:
    using BaseGdprPlatform::BaseGdprPlatform;

    void RequestToCheckShouldShowGDPR(Answer answer) override { Call(answer, !IsGDPRAccepted()); }
    void OnGdprClickedAccept() override { SetIsGDPRAccepted(true); }
};

} // namespace pelmora
