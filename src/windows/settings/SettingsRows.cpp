/*
 * Adds captioned row groups, and the rows for social pages, legal pages and erasing, to nodes that
 * the caller passes in. Section returns the inner group of rows, which is the node that the Add
 * functions expect. Nothing here keeps state: each row leads out to a link or to another window.
 */
#include "windows/settings/SettingsRows.h"

#include "app/MainManager.h"
#include "content/GameConfig.h"
#include "services/links/LinkHelper.h"
#include "services/links/OpenUrl.h"
#include "ui/kit/Kit.h"
#include "ui/windows/WindowsManager.h"
#include "windows/settings/ClearDataWindow.h"

namespace pelmora
{

using namespace kit;

Node& SettingsRows::Section(Node& column, const char* name, const char* captionKey)
{
    // Used twice on purpose: as the top padding that keeps the rows down, and as the height of the
    // floating caption docked there. If the two differed, the caption would overlap the rows or
    // leave a gap.
    constexpr float CaptionRoom = 90;
    Node& section = Column(column, name, {.padding = {.top = CaptionRoom}, .stretch = true});
    Label& caption = kit::Text(section, "Caption", captionKey, Type::Caption.Sized(42).Left());
    Floating(caption.GetNode()).DockTop(CaptionRoom, {.left = Margin, .right = Margin});
    return RowGroup(section, "Rows");
}

void SettingsRows::AddSocialPages(Node& group)
{
    SettingsRow(group, "SocialPage", {"groups", Tone::Sky, "settings_social_page"})
        .button.OnTap(nullptr, &LinkHelper::OpenSocialPage);
    SettingsRow(group, "PhotoPage", {"photo_camera", Tone::Orchid, "settings_photo_page"})
        .button.OnTap(nullptr, &LinkHelper::OpenPhotoPage);
}

void SettingsRows::AddLegalPages(Node& group)
{
    // Dereferenced while the rows are built, so the config must exist before any page with legal
    // rows is created.
    const GameConfig& config = *MainManager::GameConfig();
    SettingsRow(group, "Terms", {"description", Tone::Accent, "settings_terms"})
        .button.GetNode()
        .Add<OpenUrl>(config.TermsUrl);
    SettingsRow(group, "Privacy", {"shield", Tone::Success, "settings_privacy"})
        .button.GetNode()
        .Add<OpenUrl>(config.PrivacyUrl);
}

void SettingsRows::AddEraseData(Node& group)
{
    const LinkRow row = SettingsRow(group, "EraseData", {"delete", Tone::Heart, "settings_erase_data"});
    Paint(row.title, Tone::Heart);
    // The tap erases nothing by itself. It opens the window that asks first.
    row.button.OnTap(nullptr, [] { MainManager::WindowsManager()->OpenWindow<ClearDataWindow>(); });
}

} // namespace pelmora
