#pragma once

#include "engine/scene/Node.h"
#include "platform/ads/AdPresenter.h"

namespace pelmora
{

class Label;
struct HouseCreative;

/// A house ad that covers the game: a still interstitial, or a short clip that earns a reward. It can be closed at any
/// moment, even while the game has its own input locked, and then destroys its node.
class FullScreenAd : public Component
{
public:
    FullScreenAd(const HouseCreative& creative, float clipSeconds, platform::AdPresenter::ClosedCallback onClosed);

protected:
    void OnCreated() override;

private:
    void Build();
    void BuildClipStatus(Node& footer);
    Routine PlayClip();
    /// `fraction` of the clip has played.
    void ShowProgress(float fraction);
    void Close();

    const HouseCreative& _creative;
    float _clipSeconds;
    platform::AdPresenter::ClosedCallback _onClosed;
    bool _watched = false;

    Ref<Node> _glass;
    Ref<Node> _meter;
    Ref<Label> _status;
    Ref<Node> _continue;
};

} // namespace pelmora
