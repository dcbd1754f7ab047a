/*
 * Builds the widgets a web page is shown in and fills them from the page's blocks. OnCreated makes
 * an inactive page with a masked viewport and a scrolling column inside it; Show then swaps the
 * column's children for one label or tappable link per block. Both work on _content, so OnCreated
 * has to run before the first Show.
 */
#include "platform/web/WebView.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/canvas/input/Button.h"
#include "engine/canvas/input/ScrollView.h"
#include "engine/canvas/layout/Layout.h"

namespace pelmora::platform
{

namespace
{

// A browser's own defaults: a page does not follow the game's theme.
constexpr Color Paper = Color::White();
constexpr Color Ink = Color::Hex(0x202124);
constexpr Color LinkInk = Color::Hex(0x1A56C4);
constexpr TextStyle BodyStyle{.size = 46, .weight = FontWeight::Medium, .align = Anchor::Left, .wrap = true};
constexpr TextStyle HeadingStyle{.size = 68, .weight = FontWeight::ExtraBold, .align = Anchor::Left, .wrap = true};
constexpr float PageWidth = 1000;

} // namespace

void WebView::OnCreated()
{
    _view = GetNode().AddChild("Page").SetActive(false);
    if (!_settings.transparent)
        _view->AddChild<Image>("Paper", Sprite{}, Paper);

    Node& viewport = _view->AddChild<Mask>("Viewport").GetNode();
    const StackSettings column{
        .spacing = 30, .padding = Insets::Symmetric(0, 170), .align = Anchor::Top, .stretch = true};
    _content = viewport.AddChild<VerticalLayout>("Content", column).GetNode();
    // The width is fixed, while the height starts at 0 and is left to the fitter, so the scroll
    // range follows the length of the page.
    _content->Place(Anchor::Top, {PageWidth, 0}).Add<SizeFitter>(SizeFitter::Axes::Height);
    viewport.Add<ScrollView>(ScrollView::Settings{}).SetContent(*_content);
}

void WebView::Show(const WebPage& page)
{
    _content->DestroyChildren();
    // Scrolling moves this same node, so without the reset a new page would open at the old page's
    // offset.
    _content->SetY(0);
    for (const WebPage::Block& block : page.blocks)
    {
        const TextStyle& style = block.isHeading ? HeadingStyle : BodyStyle;
        if (block.href.empty())
        {
            _content->AddChild<Label>("Text", block.text, style, Ink);
            continue;
        }
        Node& link =
            _content
                ->AddChild<VerticalLayout>("Link", StackSettings{.padding = Insets::Symmetric(0, 26), .stretch = true})
                .GetNode();
        link.AddChild<Label>("Text", block.text, style, LinkInk);
        // href is copied, since the tap can come after the caller's page is gone.
        link.Add<Button>().OnClick.Subscribe(this, [this, href = block.href] { Follow(href); });
    }
}

} // namespace pelmora::platform
