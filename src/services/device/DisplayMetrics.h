#pragma once

namespace pelmora
{

/// What the system says about the display. Everything is 0 until a variant has been initialised.
class DisplayMetrics
{
public:
    /// Pixels for one density-independent pixel.
    static inline float Density = 0;
    static inline int DensityDPI = 0;
    static inline int HeightPixels = 0;
    static inline int WidthPixels = 0;
    static inline float ScaledDensity = 0;
    static inline float XDPI = 0;
    static inline float YDPI = 0;

    virtual ~DisplayMetrics() = default;
    virtual void Initialize() = 0;
};

class DisplayMetricsAndroid : public DisplayMetrics
{
public:
    void Initialize() override;
};

} // namespace pelmora
