#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

/// Two pictures under a magnifying glass, over the game's name. While it is enabled the glass searches the pictures.
class SplashLogo : public Component
{
protected:
    void OnCreated() override;
    void OnDisable() override;
    void Update() override;

private:
    void Pose();

    Ref<Node> _glass;
    std::vector<Ref<Node>> _sparkles;
    float _seconds = 0;
};

} // namespace pelmora
