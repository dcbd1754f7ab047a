/*
 * Answers whether the player must be asked for consent, and records an acceptance. A stored
 * acceptance is answered at once; otherwise a routine waits for the ad mediation and goes by its
 * verdict. A caller must therefore be ready for the answer either during the request or some time
 * after it.
 */
#include "services/consent/MediationGdprPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "platform/Platform.h"
#include "platform/ads/AdMediation.h"

namespace pelmora
{

using platform::AdMediation;

void MediationGdprPlatform::RequestToCheckShouldShowGDPR(Answer answer)
{
    if (IsGDPRAccepted())
        Call(answer, false);
    else
        _routines.StartRoutine(AskMediation(std::move(answer)));
}

// Takes the answer by value because the routine outlives the call that started it.
Routine MediationGdprPlatform::AskMediation(Answer answer)
{
    AdMediation& mediation = platform::Use<AdMediation>();
    const double deadline = Time::Now() + MediationWaitSeconds;
    co_await Until([&mediation, deadline] { return mediation.IsInitialized() || Time::Now() >= deadline; });
    // Checked again because the wait ends in two ways; a mediation that starts right at the
    // deadline still counts as started.
    if (!mediation.IsInitialized())
    {
        Log::Warning("[Consent] the ad mediation has not started; asking the player");
        Call(answer, true);
        co_return;
    }

    // Any state other than `Applies` means no question: consent is passed on, but no acceptance is
    // stored.
    const bool applies = mediation.ConsentDialog() == AdMediation::ConsentDialogState::Applies;
    if (!applies)
        mediation.SetHasUserConsent(true);
    Call(answer, applies);
}

void MediationGdprPlatform::OnGdprClickedAccept()
{
    SetIsGDPRAccepted(true);
    platform::Use<AdMediation>().SetHasUserConsent(true);
}

} // namespace pelmora
