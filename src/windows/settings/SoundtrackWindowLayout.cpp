/*
 * Lays out the soundtrack dialog with one panel per track, each holding a cover, a name and an
 * icon that marks the selected one. The switchers added here lie under the panel's node, so
 * ChoicePanel drives them together with its own.
 */
#include "ui/audio/AudioManager.h"
#include "ui/kit/Kit.h"
#include "ui/theme/switchers/ActiveSwitcher.h"
#include "ui/theme/switchers/ColorSwitcher.h"
#include "windows/settings/ChoicePanel.h"
#include "windows/settings/SoundtrackWindow.h"

#include <array>

namespace pelmora
{

using namespace kit;

namespace
{

// Indexed by track id and sized by TrackCount. A higher count needs a new cover here, or its entry
// would be null.
constexpr std::array<const char*, AudioManager::TrackCount> TrackCovers{"⛵", "🌷", "🌙", "🌞"};

void BuildTrack(Node& panel, int trackId)
{
    Node& row = Row(Fix(panel, {}, 164), "Content", {.spacing = Margin, .padding = Insets::Symmetric(40, 0)});
    Picture(row, "Cover", Sprite::Emoji(TrackCovers[trackId]), {92, 92});

    Label& name = kit::Text(row, "Name", SoundtrackWindow::TrackKey(trackId), Type::Strong.Left());
    Flex(name.GetNode()).Add<ColorSwitcher>(Tone::AccentText, Tone::Text);

    Node& playing = Icon(row, "graphic_eq", 68, Tone::AccentText).GetNode();
    // Sits on the panel and not on the icon, so it stays active while the icon's node is switched
    // off.
    panel.Add<ActiveSwitcher>(std::vector<Ref<Node>>{playing});
}

} // namespace

void SoundtrackWindow::Build()
{
    Dialog dialog(*this, {.icon = "headphones",
                          .tone = Tone::Orchid,
                          .title = "settings_soundtrack",
                          .text = "soundtrack_window_description"});
    // Added in rising order, because a panel's id is its position and Apply stores that as the
    // track.
    for (int id = 0; id < AudioManager::TrackCount; ++id)
        BuildTrack(AddPanel(dialog.Body(), "Track." + std::to_string(id)).GetNode(), id);
    dialog.Primary("Apply", "settings_apply").OnTap(this, &SoundtrackWindow::OnClickApply);
    dialog.CloseButton();
}

} // namespace pelmora
