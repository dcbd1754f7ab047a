#pragma once

#include "engine/core/Routine.h"
#include "services/consent/BaseGdprPlatform.h"

namespace pelmora
{

/// Lets the ad mediation judge whether this player has to be asked. If it does not start in time, the player is asked.
class MediationGdprPlatform : public BaseGdprPlatform
{
public:
    static constexpr double MediationWaitSeconds = 5;

    using BaseGdprPlatform::BaseGdprPlatform;

    void RequestToCheckShouldShowGDPR(Answer answer) override;
    void OnGdprClickedAccept() override;

private:
    Routine AskMediation(Answer answer);

    RoutineRunner _routines;
};

} // namespace pelmora
