/*
 * Lays out the consent page and the smaller dialog that explains the options. The consent page
 * stacks an emblem over a card with the welcome text, the rules and the accept button. Build only
 * stores the button and the linker of the rules text; OnShowed attaches the handlers to them
 * later, so both must exist by then.
 */
#include "ui/kit/Dialog.h"
#include "ui/kit/Emblem.h"
#include "ui/kit/Page.h"
#include "ui/widgets/RichTextLinker.h"
#include "windows/consent/GDPRWarningWindow.h"
#include "windows/consent/GDPRWindow.h"

#include <cmath>

namespace pelmora
{

using namespace kit;

namespace
{

// Turns a colour into "#RRGGBB" for use inside marked-up text. Channels are expected in 0 to 1:
// 0.5 gives 127.5, rounded to 128 and written as 80, while 0.02 gives 5 and is padded to 05.
std::string MarkupOf(Color color)
{
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

void GDPRWindow::Build()
{
    constexpr float SideMargin = 52;
    // 1125 - 2 * 52 = 1021, matching the column's side margins. The accept button is sized from it
    // by hand: 1021 - 76 - 76 = 869.
    constexpr float CardWidth = 1125 - 2 * SideMargin;
    constexpr Insets CardPadding{.left = 76, .top = 80, .right = 76, .bottom = 72};

    // The splash's own backdrop, so that the one leads into the other.
    Backdrop(Content(), Tone::White).SetSprite(Sprite::Art("splash_backdrop").Sliced());
    Node& column = Column(SafeContent(Content()), "Welcome",
                          {.spacing = 70, .padding = Insets::Symmetric(SideMargin, 0), .stretch = true});
    Emblem(Fix(column.AddChild("Emblem"), 900, 900));

    Node& card = Card(column, "Dialog", DialogRadius);
    card.Add<VerticalLayout>(StackSettings{.spacing = 30, .padding = CardPadding, .stretch = true});
    kit::Text(card, "Title", "gdpr_title", Type::Title.Wrapped());
    kit::Text(card, "Text", "gdpr_welcome", Type::Body.Tinted(Tone::Text));
    // Even a gap of 0 is an item of the stack and takes spacing on both sides, so the divider sits
    // 30 + 0 + 30 = 60 from the text.
    Gap(card, 0);
    Divider(card);
    Gap(card, 0);
    // The accent colour goes into the translated string as an argument, so translations need not
    // hold a fixed colour.
    _rules = kit::Text(card, "Rules", Tr("gdpr_rules", MarkupOf(Tone::Accent.light)), Type::Body.Sized(41))
                 .GetNode()
                 .Add<RichTextLinker>();
    Gap(card, 4);
    _accept =
        Pill(card, "Accept", "gdpr_accept", {.size = {CardWidth - CardPadding.left - CardPadding.right, ButtonHeight}});
}

void GDPRWarningWindow::Build()
{
    Dialog dialog(*this, {.icon = "lock", .title = "gdpr_options_title", .text = "gdpr_options_text"});
    SetBackButton(dialog.Primary("Ok", "common_ok"));
    dialog.CloseButton();
}

} // namespace pelmora
