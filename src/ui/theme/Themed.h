/*
 * Pairs a light and a dark value and picks one by the theme in force at each call.
 */
#pragma once

#include "engine/core/Color.h"
#include "ui/theme/DeviceThemeWrapper.h"

namespace pelmora
{

/// A value for each theme.
template <class T>
struct Themed
{
    T light{};
    T dark{};

    bool operator==(const Themed&) const = default;
    const T& Current() const { return DeviceThemeWrapper::IsDarkTheme() ? dark : light; }
};

using ThemedColor = Themed<Color>;

} // namespace pelmora
