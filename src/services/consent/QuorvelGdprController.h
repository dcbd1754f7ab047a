#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Types.h"

namespace pelmora
{

class BaseGdprPlatform;
class IdfaHelper;
class IGdprPlatformView;

/// The consent step of the start-up: it finds out whether the player has to be asked, waits for the view if so,
/// and reports the end of the step exactly once.
class QuorvelGdprController : public virtual Object
{
public:
    QuorvelGdprController(IGdprPlatformView& view, std::string acceptedKey);
    explicit QuorvelGdprController(std::string acceptedKey);

    // Each is cleared when it has run.
    Callback OnGdprShouldShow;
    std::function<void(bool accepted)> OnGdprSuccessAccepted;

    /// Null until `Initialize`; it outlives the controller.
    static BaseGdprPlatform* Instance();
    /// Made on first use, for the whole run.
    static pelmora::IdfaHelper& IdfaHelper();
    static bool IsIdfaNeed();

    void SubcribeInstatiateWindow(IGdprPlatformView& view);
    void Initialize();
    void OnAcceptGdpr();

private:
    void OnAnswer(bool shouldShow);
    void Finish();

    std::string _acceptedKey;
    Ref<IGdprPlatformView> _view;
};

} // namespace pelmora
