#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

class CanvasListener;

/// Keeps its node clear of the status bar and the bottom inset, as the window is resized.
/// Add it once the node is placed.
class ASafeArea : public Component
{
public:
    void UpdateSafeArea();

protected:
    void OnEnable() override;
    /// In canvas units.
    virtual void ApplySafeArea(float bottom, float top) = 0;

private:
    Ref<CanvasListener> _canvasListener;
};

/// Grows by one of the insets.
class SafeAreaHeight : public ASafeArea
{
public:
    explicit SafeAreaHeight(bool isTop = true) : _isTop(isTop) {}

protected:
    void ApplySafeArea(float bottom, float top) override;

private:
    bool _isTop;
    float _applied = 0;
};

/// Moves inward by one of the insets.
class SafeAreaOffset : public ASafeArea
{
public:
    explicit SafeAreaOffset(bool isTop = false) : _isTop(isTop) {}

protected:
    void ApplySafeArea(float bottom, float top) override;

private:
    bool _isTop;
    float _applied = 0;
};

/// Fills the safe part of its parent; with `useMax`, the larger inset is kept at both ends.
class SafeAreaResizer : public ASafeArea
{
public:
    explicit SafeAreaResizer(bool useMax = false) : _useMax(useMax) {}

protected:
    void ApplySafeArea(float bottom, float top) override;

private:
    bool _useMax;
};

} // namespace pelmora
