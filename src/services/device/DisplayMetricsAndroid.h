#pragma once

namespace pelmora
{

// UNBUILT
class DisplayMetricsAndroid
{};

} // namespace pelmora
