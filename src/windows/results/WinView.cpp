#include "windows/results/WinView.h"

#include "engine/tween/Animate.h"
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "ui/cells/CellMarks.h"
#include "ui/cells/PreviewLoader.h"
#include "ui/effects/GradientEffects.h"
#include "ui/kit/Kit.h"
#include "ui/screen/BannerArea.h"
#include "windows/effects/BorderAnimation.h"
#include "windows/effects/Highlight.h"
#include "windows/effects/LikeAnimation.h"
#include "windows/effects/LikePanelTooltip.h"
#include "windows/effects/WinProgressBar.h"
#include "windows/results/WinWindow.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr Vec2 PictureSize{1010, 684};
constexpr float PictureY = 235;
constexpr float PictureBottom = PictureY - PictureSize.y / 2;
constexpr float LikeAndSaveY = PictureBottom - 220;
/// Where what comes under the like and save buttons and their captions begins.
constexpr float LowerTop = LikeAndSaveY - 200;
/// Small enough that the caption, the preview and two buttons under it stay on the stage.
constexpr Vec2 NextPictureSize{250, 170};

WinView::NextButton AddNextButton(Node& parent, std::string name, Words words, PillLook look)
{
    PillButton& button = Pill(parent, std::move(name), std::move(words), std::move(look));
    const Tag price = Chip(button.Face(), "EnergyPrice", {},
                           {.symbol = Sprite::Art("energy"), .surface = Tone::White, .text = Tone::Ink, .height = 72});
    price.node.SetAnchor(Anchor::TopRight).SetPosition({-70, -6});
    return {button, price.label};
}

Label& AddCaption(IconButton& button)
{
    Label& caption = Text(button.GetNode(), "Label", {}, Type::Caption);
    caption.GetNode().Place(Anchor::Bottom, {290, 56}, {0, -76});
    return caption;
}

} // namespace

void WinView::NextButton::ShowEnergyPrice(bool shown, int price) const
{
    energyPrice->SetText(std::to_string(price)).GetNode().Parent()->SetActive(shown);
}

void WinView::Build(Node& window)
{
    // The finished level stays in sight under what comes before the result, such as a request for a rating; only
    // its taps are stopped.
    window.AddChild("Blocker").Add<HitArea>();
    content = window.AddChild<CanvasGroup>("Result").GetNode();
    Backdrop(*content);
    gradient = Shape(*content, "Gradient", {}, Tone::White).GetNode().DockTop(1300);
    gradient->Add<VerticalGradientEffect>(Tone::Sky.light.WithAlpha(0.3f), Tone::Sky.light.WithAlpha(0));

    Node& safe = SafeContent(*content).AddChild<BannerAreaResizer>("AboveBanner").GetNode();
    Node& column = FittedStage(safe, "Column", ResultStageSize);
    Rays(column, 4200).SetY(PictureY);
    title = Text(column, "Title", {}, Type::Display);
    title->GetNode().Place(Anchor::Center, {ColumnWidth, 160}, {0, 740});
    BuildPicture(column);
    title->GetNode().SetAsLastSibling();
    BuildStars(column);
    BuildLikeAndSave(column);
    BuildLower(column);
    // It falls behind the title, which stays readable, and over the picture.
    _confetti = Confetti(column);
    _confetti->GetNode().SetY(480).SetSiblingIndex(title->GetNode().SiblingIndex());

    TopBar bar(safe, {});
    topPanel = bar.GetNode();
    close = bar.CloseButton();
    energy = bar.Trailing().AddChild<EnergyPanel>("Energy");
    lives = bar.Trailing().AddChild<LivesPanel>("Lives");
    coins = bar.Trailing().AddChild<CoinsPanel>("Coins");
}

void WinView::BuildPicture(Node& column)
{
    stage = column.AddChild("Stage").Place(Anchor::Center, PictureSize, {0, PictureY});
    const Photo photo = FramedPhoto(*stage, "Picture", 14, Tone::Gold, 56);
    picture = photo.image;
    _frame = photo.frame;
    highlight = photo.node.AddChild("Highlight").Fill(Insets::All(14)).Add<Highlight>();
    borderAnimation = photo.node.AddChild<BorderAnimation>("Burst");

    const auto pin = [](Image& mark, Vec2 corner) -> Image& {
        mark.GetNode().Place(corner, {CellMarks::Size, CellMarks::Size}, {0, 40}).SetScale(1.4f);
        return mark;
    };
    _kindIndicator = pin(CellMarks::Disc(photo.node, "Kind", "star", Tone::Flame), Anchor::TopLeft);
    timeIndicator = pin(CellMarks::Disc(photo.node, "Timed", "timer", Tone::Sky), Anchor::TopRight).GetNode();
    likeTooltip = photo.node.AddChild("LikeTooltip").DockBottom(300).Add<LikePanelTooltip>();
}

void WinView::BuildStars(Node& column)
{
    Node& plate = Card(column, "Stars", 70).Place(Anchor::Center, {0, 140}, {0, PictureBottom});
    plate.Add<HorizontalLayout>(StackSettings{.padding = Insets::Symmetric(48, 0)});
    plate.Add<SizeFitter>(SizeFitter::Axes::Width);
    _regularBar = plate.AddChild<WinProgressBar>("Regular", 5, 100, 12);
    _specialBar = plate.AddChild<WinProgressBar>("Special", 10, 80, 4);
}

void WinView::BuildLikeAndSave(Node& column)
{
    like = Round(column, "Like", "favorite_border", {.size = 136});
    like->GetNode().SetPosition({-150, LikeAndSaveY});
    _likeText = AddCaption(*like);
    likeAnimation = like->GetNode().AddChild<LikeAnimation>("Hearts");
    save = Round(column, "Save", "file_download", {.size = 136});
    save->GetNode().SetPosition({150, LikeAndSaveY});
    _saveText = AddCaption(*save);
}

void WinView::BuildLower(Node& column)
{
    // A column, so that the buttons close up under the captions when an ending has no line to say.
    constexpr float Height = 1000;
    Node& lower = Column(column, "Lower", {.spacing = 36, .align = Anchor::Top})
                      .Place(Anchor::Center, {ColumnWidth, Height}, {0, LowerTop - Height / 2});
    description = Text(lower, "Description", {}, Type::Body);
    Fix(description->GetNode(), 920, 150);
    BuildNextPicture(lower);
    Node& buttons = Column(lower, "Buttons", {.spacing = 36});
    buttons.Add<SizeFitter>(SizeFitter::Axes::Height);
    special = AddNextButton(buttons, "Special", "win_special_btn", {.icon = "smart_display"});
    timed = AddNextButton(buttons, "Timed", "win_time_btn", {.icon = "timer"});
    premium = AddNextButton(buttons, "Premium", {}, {.picture = Sprite::Art("coin")});
    next = AddNextButton(buttons, "Continue", {}, {});
    greyNext = AddNextButton(buttons, "Continue", WinWindow::CONTINUE_BUTTON_KEY, {.style = ButtonStyle::Secondary});
}

void WinView::BuildNextPicture(Node& lower)
{
    _nextPicture = Column(lower, "NextPicture", {.spacing = 10});
    _nextPicture->Add<SizeFitter>(SizeFitter::Axes::Height);
    Fix(Text(*_nextPicture, "NextCaption", WinWindow::NEXT_PICTURE_KEY, Type::Caption).GetNode(), 600, 44);
    Node& card = Fix(Card(*_nextPicture, "Frame", 24), NextPictureSize.x, NextPictureSize.y);
    _nextPreview =
        card.AddChild<RawImage>("Image", RawImage::Fit::Cover, 24).GetNode().Fill(Insets::All(0)).Add<PreviewLoader>();
}

void WinView::ShowNextPicture(const LevelInfoPtr& picture) const
{
    _nextPicture->SetActive(picture != nullptr);
    if (picture)
        _nextPreview->Load(PreviewLoader::Kind::Picture, picture->key);
    else
        _nextPreview->Release();
}

void WinView::Reset()
{
    Tweens::KillAll(&content->Ensure<CanvasGroup>());
    content->SetActive(false).Ensure<CanvasGroup>().SetAlpha(0).SetBlocksInput(false);
    for (Node* node : {&*gradient, &*timeIndicator, &description->GetNode(), &close->GetNode()})
        node->SetActive(false);
    for (const NextButton* way : {&next, &greyNext, &special, &timed, &premium})
    {
        way->SetShown(false);
        way->ShowEnergyPrice(false, 0);
    }
    topPanel->SetActive(true);
    picture->SetTexture({});
    ShowNextPicture(nullptr);
    _regularBar->ResetView();
    _specialBar->ResetView();
    _confetti->Clear();
    highlight->Stop();
    likeAnimation->Stop();
    SetBorder(Border::None);
    SetSaved(false);
}

WinProgressBar& WinView::UseStarBar(bool isSpecial) const
{
    _regularBar->GetNode().SetActive(!isSpecial);
    _specialBar->GetNode().SetActive(isSpecial);
    WinProgressBar& bar = isSpecial ? *_specialBar : *_regularBar;
    bar.Initialize();
    return bar;
}

void WinView::SetBorder(Border border) const
{
    const ThemedColor tone = border == Border::None ? Tone::Gold : border == Border::Bonus ? Tone::Orchid : Tone::Flame;
    Paint(*_frame, tone);
    Paint(*_kindIndicator, tone);
    Node& mark = _kindIndicator->GetNode().SetActive(border != Border::None);
    mark.Find("Icon")->Get<Image>()->SetSprite(
        Sprite::Icon(border == Border::Special ? "local_fire_department" : "card_giftcard"));
}

void WinView::SetLiked(bool liked) const
{
    like->SetIcon(liked ? "favorite" : "favorite_border");
    Paint(like->Glyph(), liked ? Tone::Heart : Tone::Text);
    SetWords(*_likeText, liked ? WinWindow::LIKED_KEY : WinWindow::LIKE_KEY);
}

void WinView::SetSaved(bool saved) const
{
    save->SetIcon(saved ? "check" : "file_download");
    save->GetNode().Ensure<CanvasGroup>().SetAlpha(saved ? 0.5f : 1);
    SetWords(*_saveText, saved ? WinWindow::SAVED_KEY : WinWindow::SAVE_KEY);
}

Tween WinView::Reveal() const
{
    constexpr float FadeSeconds = 0.3f;
    auto& group = content->SetActive(true).Ensure<CanvasGroup>();
    _confetti->Play();
    Animate::Scale(stage->SetScale(0.86f), 1, 0.5f).SetEase(Ease::OutBack);
    return Animate::Fade(group, 1, FadeSeconds).OnComplete([&group] { group.SetBlocksInput(true); });
}

} // namespace pelmora
