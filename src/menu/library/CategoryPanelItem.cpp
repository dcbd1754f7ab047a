/*
 * Binds a category to a reusable chip. `Init` takes the model and sets title and colour,
 * `Activate` starts loading the picture, and `Deactivate` gives up picture and model, so the same
 * chip can be bound again. Selection changes only the tab button's state and the picture's tint.
 */
#include "menu/library/CategoryPanelItem.h"

#include "app/GameConstants.h"
#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

namespace
{

constexpr float PictureSize = 68;
/// How much of its category's colour an unchosen picture takes; all of it would hide the drawing.
constexpr float TintStrength = 0.3f;

} // namespace

void CategoryPanelItem::OnCreated()
{
    _tabButton = GetNode().Add<TabButton>(TabButton::Look{});
    _tabButton->OnTap(this, [this] { OnClick.Raise(Info); });
    _tabButton->Face().Get<HorizontalLayout>()->SetSpacing(16);

    _placeholder = _tabButton->Face().AddChild<Image>("Picture", Sprite::Pill());
    // As first sibling the picture comes before the title in the button's horizontal layout.
    Node& picture = _placeholder->GetNode().Place(Anchor::Center, {PictureSize, PictureSize}).SetAsFirstSibling();
    _preview =
        picture.AddChild<RawImage>("Image", RawImage::Fit::Cover, PictureSize / 2).GetNode().Add<PreviewLoader>(false);
}

void CategoryPanelItem::Init(std::shared_ptr<CategoryItemModel> category)
{
    // Has to precede the assignment: it sets `Info` to null, and would otherwise drop the new
    // category.
    Deactivate();
    Info = std::move(category);
    // A colour with zero alpha counts as not set, and the accent colour takes its place.
    _color = Info->Color().a > 0 ? Info->Color() : kit::Tone::Accent.light;
    _placeholder->SetColor(_color.WithAlpha(TintStrength));
    kit::SetWords(_tabButton->Title(), kit::Raw(LocalizationManager::TranslateKey(
                                           Info->Localization, GameConstants::LocalizationTitleKey, "")));
    OnDeselect();
}

void CategoryPanelItem::Activate(int /*tickDelay*/)
{
    // Repeated calls start no second load, and after `Deactivate` there is no category to load
    // for.
    if (Info && !_preview->IsLoading() && !_preview->IsShown())
        _preview->Load(PreviewLoader::Kind::Category, Info->key);
}

void CategoryPanelItem::Deactivate()
{
    _preview->Release();
    Info = nullptr;
}

void CategoryPanelItem::SetSelected(bool selected)
{
    _tabButton->SetActiveTab(selected);
    RawImage& image = _preview->Image();
    // Chosen, the factor is 0 and the picture stays white, which means untinted. Otherwise a
    // colour channel of 0.5 gives 1 - 0.3 * 0.5 = 0.85. The image's present alpha is carried over,
    // so a change of selection does not alter its visibility.
    image.SetColor(Lerp(Color::White(), _color, selected ? 0 : TintStrength).WithAlpha(image.Alpha()));
}

} // namespace pelmora
