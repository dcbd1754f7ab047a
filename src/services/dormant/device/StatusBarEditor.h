#pragma once

#include "engine/scene/MessageBus.h"
#include "services/device/StatusBarWrapper.h"

namespace pelmora
{

/// The status bar of a system that has none: only the safe area counts.
class StatusBarEditor : public IStatusBar
{
public:
    void Initialize() override { StatusBarWrapper::Initialize(*this, *_signalBus); }
    void SetActive(bool, StatusBarTheme) override {}
    void SetTheme(StatusBarTheme) override {}
    int BarHeight() const override { return TopInset(); }

private:
    Inject<MessageBus> _signalBus;
};

} // namespace pelmora
