#pragma once

#include "ui/theme/DeviceThemeWrapper.h"

namespace pelmora
{

/// The source of the device's own theme.
class ITheme
{
public:
    virtual ~ITheme() = default;
    virtual DeviceThemeWrapper::ThemeMode DeviceTheme() const = 0;
};

} // namespace pelmora
