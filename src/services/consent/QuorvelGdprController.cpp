/*
 * Runs the consent step from the first check to the final report. `Initialize` makes the shared
 * platform and asks it; the answer leads either straight to `Finish` or to `OnGdprShouldShow`,
 * after which the step rests until `OnAcceptGdpr`. The callbacks have to be set before
 * `Initialize`, since the answer can arrive inside that call.
 */
#include "services/consent/QuorvelGdprController.h"

#include "engine/core/Statics.h"
#include "engine/scene/Stage.h"
#include "services/consent/IGdprPlatformView.h"
#include "services/consent/IdfaHelper.h"
#include "services/consent/MediationGdprPlatform.h"

namespace pelmora
{

namespace
{

std::unique_ptr<BaseGdprPlatform> consentPlatform;
Ref<IdfaHelper> idfaHelper;

const StaticReset reset([] { consentPlatform.reset(); });

} // namespace

QuorvelGdprController::QuorvelGdprController(IGdprPlatformView& view, std::string acceptedKey)
    : QuorvelGdprController(std::move(acceptedKey))
{
    SubcribeInstatiateWindow(view);
}

QuorvelGdprController::QuorvelGdprController(std::string acceptedKey) : _acceptedKey(std::move(acceptedKey)) {}

BaseGdprPlatform* QuorvelGdprController::Instance()
{
    return consentPlatform.get();
}

IdfaHelper& QuorvelGdprController::IdfaHelper()
{
    // The method's name hides the type inside this class, so the type is written with its
    // namespace.
    if (!idfaHelper)
        idfaHelper = Stage::Current().PersistentScene().Root().AddChild<pelmora::IdfaHelper>("IdfaHelper");
    return *idfaHelper;
}

bool QuorvelGdprController::IsIdfaNeed()
{
    return pelmora::IdfaHelper::IDFANeed();
}

void QuorvelGdprController::SubcribeInstatiateWindow(IGdprPlatformView& view)
{
    _view = view;
    view.OnGdprWindowAccept.Subscribe(this, &QuorvelGdprController::OnAcceptGdpr);
}

void QuorvelGdprController::Initialize()
{
    // Has to be in place before the request: an earlier acceptance is answered at once, and
    // `Finish` then reads this pointer.
    consentPlatform = std::make_unique<MediationGdprPlatform>(_acceptedKey);
    consentPlatform->RequestToCheckShouldShowGDPR(Guard(this, &QuorvelGdprController::OnAnswer));
}

void QuorvelGdprController::OnAnswer(bool shouldShow)
{
    if (shouldShow)
        CallOnce(OnGdprShouldShow);
    else
        Finish();
}

// Needs `Initialize` to have run, as it uses the shared platform. A controller built without a
// view gets here by a direct call.
void QuorvelGdprController::OnAcceptGdpr()
{
    if (_view)
        _view->OnGdprWindowAccept.Unsubscribe(this);
    // Stores the acceptance first, so that `Finish` reports true.
    consentPlatform->OnGdprClickedAccept();
    Finish();
}

void QuorvelGdprController::Finish()
{
    // Reports false when the mediation found that consent does not apply, because nothing was
    // accepted; the step is over all the same.
    CallOnce(OnGdprSuccessAccepted, consentPlatform->IsGDPRAccepted());
}

} // namespace pelmora
