/*
 * Init only stores the picture; LoadTexture asks for its preview, and a shown preview leads to
 * SetProgress. That waits for the progress record, hides the old marks and then puts up those for
 * the picture's kind, its progress and its energy price. Changes in progress take the same path,
 * while a change of remote config rewrites only the two prices. The Show methods mostly switch
 * marks on, so HideProgressMarks has to run before them.
 */
#include "ui/cells/ImageView.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/remote/RemoteConfigManager.h"
#include "engine/core/Statics.h"
#include "progress/ProgressManager.h"
#include "progress/currency/EnergyController.h"
#include "progress/pictures/LevelProgressData.h"

namespace pelmora
{

namespace
{

// Empty means not asked yet, which differs from a stored false. The first answer serves all cells
// until the reset, so a later change of the config value is not seen before then.
std::optional<bool> isDisabledPremiumLevel;

const StaticReset reset([] { isDisabledPremiumLevel.reset(); });

} // namespace

bool ImageView::IsDisabledPremiumLevel()
{
    if (!isDisabledPremiumLevel)
        isDisabledPremiumLevel = RemoteConfigManager::GetBool(RemoteKey::disable_premium_levels);
    return *isDisabledPremiumLevel;
}

void ImageView::OnCreated()
{
    // The calls below reach into the marks and price texts, so these must exist first.
    Build();
    ResetView();
    // Called once by hand, so the prices are filled in without waiting for the event.
    OnUpdateRemoteConfig();
    RemoteConfigManager::SaveDefaultConfig.Subscribe(this, &ImageView::OnUpdateRemoteConfig);
    if (const auto progress = MainManager::ProgressManager())
    {
        progress->OnModified.Subscribe(this, &ImageView::OnModified);
        progress->OnBooksModified.Subscribe(this, &ImageView::OnModified);
    }
}

void ImageView::OnUpdateRemoteConfig()
{
    _premiumPriceText->SetText(std::to_string(RemoteConfigManager::GetInt(RemoteKey::price_of_premium_level)));
    _energyPriceText->SetText(std::to_string(RemoteConfigManager::GetInt(RemoteKey::energy_level_price)));
}

void ImageView::Init(LevelInfoPtr info)
{
    Deactivate();
    Info = std::move(info);
}

void ImageView::LoadTexture()
{
    _preview->Load(PreviewLoader::Kind::Picture, Info->key, [this](bool shown) {
        if (shown)
            SetProgress();
        else
            ResetView();
    });
}

void ImageView::OnModified()
{
    // Without a preview the marks stay hidden; when one is shown, its callback brings them up to
    // date.
    if (_preview->IsShown())
        SetProgress();
}

Task<LevelProgressDataPtr> ImageView::LoadRecord()
{
    ProgressManager& progress = *MainManager::ProgressManager();
    // Progress in books is kept apart from that of other pictures, so the key alone does not tell
    // where to look.
    return Info->FromBook() ? progress.GetBookImageProgressData(Info->key)
                            : progress.GetImageProgressDataAsync(Info->key);
}

Task<> ImageView::SetProgress()
{
    // Init may give the cell another picture during the wait below, so the one asked about is
    // remembered.
    const LevelInfoPtr picture = Info;
    if (!picture)
        co_return;
    const LevelProgressDataPtr record = co_await LoadRecord();
    // A late record would put the old picture's marks on the new one.
    if (Info != picture)
        co_return;

    // Hidden only after the wait, so the old marks do not blink off while the record loads.
    HideProgressMarks();
    ShowKindMarks(record.get());
    if (record)
    {
        ShowProgress(*record);
        ActivateEnergyPrice(*record);
    }
}

// The first matching branch wins: a hard picture outside a book shows the special marks even if
// its type is TIME. With premium levels disabled it falls through to its game type. The record may
// be null, which leaves a timed picture's icon at the top, as for one not started.
void ImageView::ShowKindMarks(const LevelProgressData* record)
{
    const bool unlocked = MainManager::ProgressManager()->IsUnlockedLevel(Info->key);
    if (!Info->FromBook() && Info->IsHardMode() && !IsDisabledPremiumLevel())
    {
        _specialIcon->SetActive(true);
        _specialIconBig->SetActive(!unlocked);
        _specialAds->SetActive(!unlocked);
    }
    else if (Info->GameType() == IGameplay::GameType::BONUS)
    {
        _bookBonus->SetActive(Info->FromBook());
        _bonusIcon->SetColor(Info->FromEvent() ? GameConstants::Colors::Orange : GameConstants::Colors::Violet);
        _bonusIcon->GetNode().SetActive(true);
    }
    else if (Info->GameType() == IGameplay::GameType::PREMIUM)
        (unlocked ? _premiumIconBottom : _premiumIconTop)->SetActive(true);
    else if (Info->GameType() == IGameplay::GameType::TIME)
        (record && (record->Started || record->Finished) ? _timerIconBottom : _timerIconTop)->SetActive(true);
}

void ImageView::ShowProgress(const LevelProgressData& record)
{
    _completedIcon->SetActive(record.Finished);
    const auto found = std::ranges::count(record.Progress, true);
    // A finished picture shows only its tick, and an untouched one no bar. An empty list also
    // counts 0 and leaves here, so the division below has no zero divisor.
    if (record.Finished || found == 0)
        return;
    _progressObject->SetActive(true);
    // With 3 of 12 found the bar fills to 0.25 and the text reads "3 / 12".
    _progressImage->SetFillAmount(static_cast<float>(found) / static_cast<float>(record.Progress.size()));
    _progressText->SetText(fmt::format("{0} / {1}", found, record.Progress.size()));
}

void ImageView::ActivateEnergyPrice(const LevelProgressData& record)
{
    const Ref<EnergyController> energy = EnergyController::Instance();
    const bool isFree =
        Info->GameType() == IGameplay::GameType::BONUS || (Info->IsHardMode() && !IsDisabledPremiumLevel());
    // A picture already begun or finished asks for no energy again, nor does one unlocked with it.
    const bool isPaid =
        record.Started || record.Finished || MainManager::ProgressManager()->IsUnlockedLevelEnergy(Info->key);
    // One failed condition hides the price. Without a record this method is not called, and the
    // icon stays hidden from HideProgressMarks.
    _energyIcon->SetActive(_showsEnergyPrice && energy && energy->IsEnabled() && !isFree && !isPaid);
}

void ImageView::ResetView()
{
    // Kept out of HideProgressMarks, so a refresh of progress leaves this icon as it is.
    _newIcon->SetActive(false);
    HideProgressMarks();
}

void ImageView::HideProgressMarks()
{
    for (const Ref<Node>& mark :
         {_premiumIconTop, _premiumIconBottom, _timerIconTop, _timerIconBottom, _specialIcon, _specialIconBig,
          _specialAds, _bookBonus, _progressObject, _completedIcon, _energyIcon})
        mark->SetActive(false);
    // The bonus icon is not held as a plain node like the others, because its colour is set too,
    // so it is hidden apart from the list.
    _bonusIcon->GetNode().SetActive(false);
}

} // namespace pelmora
