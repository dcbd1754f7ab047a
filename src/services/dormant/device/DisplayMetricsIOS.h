#pragma once

#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "services/device/DisplayMetrics.h"

namespace pelmora
{

/// For the other mobile platform, which tells only its dots per inch.
class DisplayMetricsIOS : public DisplayMetrics
{
public:
    void Initialize() override { DensityDPI = static_cast<int>(platform::Use<platform::Device>().Dpi()); }
};

} // namespace pelmora
