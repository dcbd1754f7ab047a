/*
 * Shows the first unfinished picture of today and leads a tap to that picture or to the daily tab.
 * `UpdateView` writes the date and progress at once and leaves the picture to a routine, which
 * finishes the update a frame later; with nothing unfinished it hides the banner and is finished
 * immediately.
 */
#include "menu/banners/kinds/DailyBanner.h"

#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "engine/core/Text.h"
#include "menu/MenuWindowTabController.h"
#include "menu/access/PictureAccess.h"
#include "menu/banners/BannerTap.h"
#include "menu/daily/DailyLevelsSubtab.h"
#include "menu/daily/DailyTab.h"
#include "progress/ApplicationData.h"
#include "progress/ProgressManager.h"
#include "ui/cells/ImageView.h"
#include "ui/localization/LocalizationManager.h"

namespace pelmora
{

namespace
{

const std::vector<LevelInfoPtr>& PicturesOf(DateTime date)
{
    return DailyTab::Calendar().Item(date.Year(), date.Month())->Item(date.Day());
}

// The day's first picture decides for the whole day. A day without pictures, or with a null first
// one, counts as locked.
bool IsUnlocked(DateTime date)
{
    const std::vector<LevelInfoPtr>& pictures = PicturesOf(date);
    return !pictures.empty() && pictures[0] && MainManager::ProgressManager()->IsUnlockedLevel(pictures[0]->Key());
}

} // namespace

void DailyBanner::UpdateView()
{
    _coUpdateView.Stop();
    const DateTime today = DateTime::Today();
    const std::vector<LevelInfoPtr> unfinished = DailyTab::Calendar().GetNoCompleted(today);
    SetViewUpdated(unfinished.empty());
    if (unfinished.empty())
        return Hide();

    // Each month has its own key: in March the format gives `daily_month_3`, whose translation
    // then goes into the title.
    const std::string month =
        LocalizationManager::TranslateKey(Text::Fill(TitleMonthFormatKey, {std::to_string(today.Month())}));
    kit::SetWords(*_dateText, kit::Tr(TitleFormatKey, month, today.Day()));
    // With 5 pictures today and 2 unfinished, this passes 3 and 5. The subtraction is unsigned, so
    // it relies on the unfinished pictures being among the day's.
    kit::SetWords(*_progressText, kit::Tr(ProgressFormatKey, LevelsOnDay() - unfinished.size(), LevelsOnDay()));
    GetNode().SetActive(true);
    // The routine holds its own pointer to the picture, since `unfinished` is gone by the next
    // frame.
    _coUpdateView = MainManager::RoutineHost().StartRoutine(CoUpdateView(unfinished.front()));
}

size_t DailyBanner::LevelsOnDay()
{
    return PicturesOf(DateTime::Today()).size();
}

Routine DailyBanner::CoUpdateView(LevelInfoPtr picture)
{
    co_await NextFrame();
    _imageView->Init(picture);
    _imageView->Activate();
    SetViewUpdated(true);
}

void DailyBanner::Hide()
{
    _coUpdateView.Stop();
    _imageView->Deactivate();
    IBanner::Hide();
}

void DailyBanner::OnClick(const std::string&)
{
    if (!GetNode().IsActiveSelf())
        return;

    ReportBannerTap("banner_daily");
    const DateTime today = DateTime::Today();
    DailyLevelsSubtab::SetSelectedDateTime(today);
    // The order matters: `InvokeClick` runs only if the first two conditions let it, and the tab
    // opens if it returns false. The date was selected above, before the tab can open.
    if (!ApplicationData::DailyTabOpened() || !IsUnlocked(today) || !_imageView->InvokeClick())
        _tabController->SelectTab(MenuWindowTabType::Daily, false);
}

void DailyBanner::OnClicked(LevelInfoPtr picture)
{
    PictureAccess access(this, picture);
    access.CheckLives();
    // The video and the restart confirmation exclude each other: only an untouched special picture
    // takes the first way.
    if (PictureAccess::IsUntouchedSpecial(picture))
        access.RequireVideo().WatchVideo(RewardedPlacement::special_reward);
    else
        access.ConfirmRestart();
    access.Launch("banner").Run();
}

} // namespace pelmora
