#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

class CanvasListener;

/// Keeps its node clear of the ad banner, as the banner is switched and the window resized.
/// Add it once the node is placed.
class ABannerArea : public Component
{
public:
    void UpdateBannerArea();

protected:
    void OnEnable() override;
    /// In canvas units.
    virtual void ApplyBannerArea(float bottom) = 0;

private:
    Ref<CanvasListener> _canvasListener;
};

/// Grows by the banner's height.
class BannerAreaHeight : public ABannerArea
{
protected:
    void ApplyBannerArea(float bottom) override;

private:
    float _applied = 0;
};

/// Moves up by the banner's height.
class BannerAreaOffset : public ABannerArea
{
protected:
    void ApplyBannerArea(float bottom) override;

private:
    float _applied = 0;
};

/// Ends above the banner: for a node that fills its parent.
class BannerAreaResizer : public ABannerArea
{
protected:
    void ApplyBannerArea(float bottom) override;
};

} // namespace pelmora
