/*
 * Init stores the item and reads its progress, and those flags decide which image LoadTexture asks
 * for and in what tint. The loader's answer sets IsActive and then either refreshes the marks or
 * hides them. SetProgress reads the flags afresh, so it can also be called after the player finds
 * or unlocks the item.
 */
#include "ui/cells/EventItemView.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "progress/ProgressManager.h"
#include "ui/cells/CellMarks.h"

namespace pelmora
{

namespace
{

constexpr ThemedColor SilhouetteTint{GameConstants::Colors::Gray.WithAlpha(0.3f), Color::White()};

} // namespace

void EventItemView::OnCreated()
{
    Node& marks = BuildFrame(RawImage::Fit::Contain, 70);
    // The button is disabled once the item is revealed, and the picture should not fade with it.
    _button->SetFadesWhenDisabled(false);
    _shadow = kit::Shape(marks, "Shadow", Sprite::Rounded(kit::CardRadius), kit::Tone::Faded(kit::Tone::Scrim, 0.06f))
                  .GetNode();
    _foundPanel = kit::Shape(marks, "Found", Sprite::Outline(kit::CardRadius, 8), kit::Tone::Success).GetNode();
    CellMarks::Done(*_foundPanel, "Tick");
    _adIcon = CellMarks::Video(CellMarks::Strip(marks, "BottomPanel", Anchor::BottomRight), "Video");
    ResetView();
}

void EventItemView::Init(std::shared_ptr<EventItem> item)
{
    // This also clears IsActive, so the last item's answer is not taken for the new one's.
    Deactivate();
    Info = std::move(item);
    ReadProgress();
}

void EventItemView::ReadProgress()
{
    _isFound = Info && MainManager::ProgressManager()->IsCollectedEventItem(Info->key);
    _isUnlocked = Info && MainManager::ProgressManager()->IsUnlockedEventItem(Info->key);
}

void EventItemView::Activate(int tickDelay)
{
    // Without an item no preview will answer, so a wait for IsActive would not end.
    IsActive = IsActive || !Info;
    PreviewCell::Activate(tickDelay);
}

void EventItemView::Deactivate()
{
    PreviewCell::Deactivate();
    IsActive = false;
}

void EventItemView::LoadTexture()
{
    using Kind = PreviewLoader::Kind;
    kit::Paint(_preview->Image(), IsRevealed() ? kit::Tone::White : SilhouetteTint);
    _preview->Load(IsRevealed() ? Kind::FoundEventItem : Kind::HiddenEventItem, Info->key, [this](bool shown) {
        // Set on failure too, so a missing preview does not hold up whoever waits.
        IsActive = true;
        shown ? SetProgress() : ResetView();
    });
}

void EventItemView::SetProgress()
{
    ReadProgress();
    // An item that was unlocked but not found keeps its shadow and gets no green frame, though it
    // loses the video mark and the tap.
    _shadow->SetActive(!_isFound);
    _foundPanel->SetActive(_isFound);
    _adIcon->SetActive(!IsRevealed());
    _button->SetInteractable(!IsRevealed());
}

void EventItemView::ResetView()
{
    _foundPanel->SetActive(false);
    _adIcon->SetActive(false);
}

} // namespace pelmora
