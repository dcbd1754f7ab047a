#pragma once

#include "engine/scene/Container.h"
#include "services/consent/IGdprPlatformView.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"

namespace pelmora
{

class AnalyticsController;
class RichTextLinker;

/// Greets a new player and asks for consent to the terms and the privacy policy. Accepting is the only way on.
class GDPRWindow : public BaseWindowAnimatedAlpha, public IGdprPlatformView
{
public:
    /// It fills the screen, and stays in sight under the window of options that it opens.
    GDPRWindow() { FullBackground = true; }

    void OnShowed() override;
    void OnStartHide() override;

protected:
    void Build() override;

private:
    void OnAccept();
    void OnLink(const std::string& id);

    Inject<AnalyticsController> _analytics;
    Ref<Button> _accept;
    Ref<RichTextLinker> _rules;
};

} // namespace pelmora
