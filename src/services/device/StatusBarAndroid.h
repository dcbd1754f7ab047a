#pragma once

#include "engine/scene/Container.h"
#include "services/device/IStatusBar.h"

namespace pelmora
{

class MessageBus;

/// The status bar of a phone, through its plug-in.
class StatusBarAndroid : public IStatusBar
{
public:
    void Initialize() override;
    void SetActive(bool active, StatusBarTheme theme) override;
    void SetTheme(StatusBarTheme theme) override;
    int BarHeight() const override;

private:
    Inject<MessageBus> _signalBus;
};

} // namespace pelmora
