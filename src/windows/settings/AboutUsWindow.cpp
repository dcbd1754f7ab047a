/*
 * Builds the about page as one scrolling column: an introduction with logo, name and version, then
 * a community section and a data section whose rows come from SettingsRows. The back button closes
 * the window through the windows manager, and the callback given to Initialize is called when that
 * close completes.
 */
#include "windows/settings/AboutUsWindow.h"

#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "ui/kit/Kit.h"
#include "ui/screen/BannerArea.h"
#include "ui/windows/WindowsManager.h"
#include "windows/settings/SettingsRows.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr float IntroductionPadding = 70;
/// The description keeps the measure that a phone gives it, since on a wider window one long line is hard to read.
constexpr float DescriptionWidth = ColumnWidth - 2 * IntroductionPadding;

void BuildIntroduction(Node& column)
{
    Node& introduction =
        Column(column, "Introduction",
               {.spacing = 14, .padding = Insets::Symmetric(IntroductionPadding, 10), .stretch = true});
    Picture(introduction, "Logo", Sprite::Art("logo"), {320, 320});
    kit::Text(introduction, "Name", Raw("Pelmora"), Type::Display);
    kit::Text(introduction, "Version", Tr("about_version", platform::Use<platform::Device>().appVersion),
              Type::Caption);
    // Only the width is fixed. The height gets no value, so it isn't tied to the length of the
    // translated text.
    Fix(kit::Text(introduction, "Text", "about_description", Type::Body).GetNode(), DescriptionWidth, std::nullopt);
}

} // namespace

void AboutUsWindow::Build()
{
    Page page(Content(), "settings_about");
    page.bar.BackButton().OnTap(this, &AboutUsWindow::OnBackButton);

    Node& column = ScrollColumn(page.body.AddChild<BannerAreaResizer>("AboveBanner").GetNode(), "List", 20).Content();
    BuildIntroduction(column);
    SettingsRows::AddSocialPages(SettingsRows::Section(column, "Community", "settings_section_community"));
    // The legal rows and the erase row share one section, so its group is kept for both calls.
    Node& data = SettingsRows::Section(column, "Data", "settings_section_data");
    SettingsRows::AddLegalPages(data);
    SettingsRows::AddEraseData(data);
}

void AboutUsWindow::OnBackButton()
{
    _windowsManager->CloseLast().OnComplete(this, [this] { Call(_closeCallback); });
}

} // namespace pelmora
