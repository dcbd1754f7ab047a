/*
 * Builds what a page shows and keeps references to the parts that change later. `OnCreated` lays
 * the title and text at the top, then a scaled phone area holding the stars, both pictures, the
 * pictured buttons, the message panel and a hand. The steps of the window later drive these parts
 * through the other methods of the page.
 */
#include "play/tutorial/TapHand.h"
#include "ui/kit/Kit.h"
#include "windows/effects/WinProgressBar.h"
#include "windows/tutorial/TutorialPage.h"
#include "windows/tutorial/TutorialPicture.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr float ButtonSize = 116;

/// Only a picture of a button.
Node& PicturedButton(Node& phone, std::string name, Vec2 position, ThemedColor tone)
{
    // Half the side as corner radius makes the card round: 116 gives 58.
    return Card(phone, std::move(name), ButtonSize / 2, tone).Place(Anchor::Center, {ButtonSize, ButtonSize}, position);
}

} // namespace

Node& TutorialPage::AddPhoneArea(Node& parent, std::string name)
{
    // The offset makes up for scaling about the centre. At 1.1 the height of 1370 becomes 1507,
    // which reaches 68.5 further down, so the area is first raised by 68.5 and its bottom edge
    // ends level with the parent's.
    Node& area =
        parent.AddChild(std::move(name)).Place(Anchor::Bottom, PhoneSize, {0, PhoneSize.y * (PhoneScale - 1) / 2});
    return area.SetPivotInPlace(Anchor::Center).SetScale(PhoneScale);
}

void TutorialPage::OnCreated()
{
    Node& page = GetNode().SetActive(false);
    _mainCanvasGroup = page.Add<CanvasGroup>().SetAlpha(0);

    kit::Text(page, "Title", _titleKey, Type::Title.Sized(84)).GetNode().DockTop(120);
    kit::Text(page, "Text", _textKey, Type::Body.Sized(48).Aligned(Anchor::Top)).GetNode().DockTop(150, {.top = 130});

    Node& phone = AddPhoneArea(page, "Level");
    _progressBar = phone.AddChild("Stars")
                       .Place(Anchor::Center, {420, 72}, {0, 535})
                       .Add<WinProgressBar>(TutorialPicture::ZoneCount, 72);
    for (const bool isTop : {true, false})
    {
        auto& picture = phone.AddChild<TutorialPicture>("Picture", isTop);
        // Centres at 235 and -235 leave a gap of 10 between two pictures 460 high.
        picture.GetNode().SetY((TutorialPicture::Size.y + 10) / (isTop ? 2 : -2));
        _pictures[isTop ? 0 : 1] = picture;
    }
    BuildButtons(phone);
    BuildMessagePanel(phone);
    // Added last so that it is drawn over the pictures and the buttons it points at.
    _mainTapHand = phone.AddChild<TapHand>("MainTapHand");
}

void TutorialPage::BuildButtons(Node& phone)
{
    Icon(PicturedButton(phone, "PicturedZoom", {-260, -565}, Tone::Card), "zoom_in", 62);

    Node& hint = PicturedButton(phone, "PicturedHint", {260, -565}, Tone::Accent);
    Icon(hint, "lightbulb", 62, Tone::White);
    _hintButtonSelector = hint.AddChild<Image>("Selector", Sprite::Ring(10), Tone::Gold.light.WithAlpha(0));
    // Negative insets push the ring 16 beyond the button on each side, making it 148 wide. It
    // stays active at alpha 0, and the hint page fades it in and out.
    _hintButtonSelector->GetNode().Fill(Insets::All(-16));
    _hintButtonCounter = CountBadge(hint, "Count");
    _hintButtonCounter->GetNode().SetName("HintsLeft");
}

void TutorialPage::BuildMessagePanel(Node& phone)
{
    Node& panel = Card(phone, "Message").Place(Anchor::Center, {590, 170}).SetActive(false);
    _messagePanel = panel.Add<CanvasGroup>().SetAlpha(0);
    Node& row = Row(panel, "Content", {.spacing = 24, .padding = Insets::Symmetric(40, 0)});
    Picture(row, "Cheer", Sprite::Emoji("🎉"), {96, 96});
    _messagePanelText = kit::Text(row, "Text", {}, Type::Title.Sized(64));
}

} // namespace pelmora
