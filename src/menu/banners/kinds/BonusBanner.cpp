/*
 * Reports a tap on the bonus banner, then opens the social page.
 */
#include "menu/banners/kinds/BonusBanner.h"

#include "menu/banners/BannerTap.h"
#include "services/links/LinkHelper.h"

namespace pelmora
{

void BonusBanner::OnClick(const std::string&)
{
    ReportBannerTap("banner_bonus");
    LinkHelper::OpenSocialPage();
}

} // namespace pelmora
