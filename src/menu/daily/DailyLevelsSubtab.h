#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Container.h"
#include "menu/daily/DailySubtab.h"
#include "progress/ProgressTypes.h"

namespace pelmora
{

class DailyCalendar;
class DailyDay;
class DailyProgressPanel;
class Image;
class Label;
class ThemeCanvasGroupSwitcher;
class WindowsManager;

namespace kit
{
class PillButton;
}

/// A month of daily pictures: its way to the trophies, its calendar, and the button that plays the selected day.
class DailyLevelsSubtab : public DailySubtab
{
public:
    static constexpr char TITLE_MONTH_SHORT_KEY[] = "daily_month_short_{0}";
    static constexpr char PLAY_BTN_AD_KEY[] = "daily_play_ad_btn";
    static constexpr char PLAY_BTN_KEY[] = "daily_play_btn";
    static constexpr char PLAY_BTN_SUBTITLE_KEY[] = "daily_play_btn_subtitle";

    /// Today until another day is chosen. It lasts for the run.
    static DateTime SelectedDateTime();
    static void SetSelectedDateTime(DateTime date);
    /// The picture's place within the selected day, from 0; also 0 when it is not there.
    static int GetLevelNumber(const LevelInfoPtr& picture);
    /// The first unfinished picture of the selected day, or null.
    static LevelInfoPtr GetNextLevel();

    Tabs Tab() const override { return Tabs::Levels; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;

protected:
    void OnCreated() override;

private:
    void BuildCalendar(Node& card);
    void BuildPlayButton(Node& footer);

    void OnLibraryUpdated();
    void ChangeMonth(DateTime date);
    void OnClickPreMonth() { StepMonth(-1); }
    void OnClickNextMonth() { StepMonth(1); }
    void StepMonth(int months);
    void OnDayClick(DailyDay& day);
    void UpdateButtonView();
    void UpdateNotice();
    void OnClick();
    void UnlockDay(const LevelInfo& picture);
    Routine BlockPlayWhileLoading();

    Inject<WindowsManager> _windowsManager;
    Ref<Node> _preMonthButton;
    Ref<Node> _nextMonthButton;
    Ref<Label> _title;
    Ref<DailyProgressPanel> _progress;
    Ref<DailyCalendar> _calendar;
    Ref<kit::PillButton> _playButton;
    Ref<ThemeCanvasGroupSwitcher> _playButtonCanvasGroup;
    Ref<Image> _playButtonSurface;
    Ref<Node> _playButtonShadow;
    Ref<Label> _playButtonSubtitleText;
    Ref<Label> _notice;
    bool _loading = false;
};

} // namespace pelmora
