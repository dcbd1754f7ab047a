#pragma once

#include "engine/scene/MessageBus.h"
#include "ui/theme/ITheme.h"

namespace pelmora
{

/// Stands in for `ThemeAndroid` where there is no device to ask: always light.
class ThemeEditor : public ITheme
{
public:
    void Initialize() { DeviceThemeWrapper::Initialize(*this, *_signalBus); }
    DeviceThemeWrapper::ThemeMode DeviceTheme() const override { return DeviceThemeWrapper::ThemeMode::Light; }

private:
    Inject<MessageBus> _signalBus;
};

} // namespace pelmora
