#pragma once

#include <string>

namespace pelmora
{

/// What every tap on a banner begins with: the click, and its report under the banner's name.
void ReportBannerTap(const std::string& bannerName);

} // namespace pelmora
