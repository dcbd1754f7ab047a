#pragma once

#include "engine/scene/Container.h"
#include "menu/banners/CarouselBanner.h"
#include "progress/ProgressTypes.h"

namespace pelmora
{

class ImageView;
class Label;
class MenuWindowTabController;

/// Shows today's next daily picture. A tap plays it if the day is unlocked, and otherwise opens the daily page.
class DailyBanner : public CarouselBanner<>
{
public:
    static constexpr char TitleFormatKey[] = "menu_screen_library_banner_daily_title";
    static constexpr char TitleMonthFormatKey[] = "daily_month_{0}";
    static constexpr char ProgressFormatKey[] = "menu_screen_library_banner_daily_progress";

    void OnClick(const std::string& placement) override;
    void UpdateView() override;
    void Hide() override;

protected:
    void OnCreated() override;

private:
    /// Today's pictures: usually five, but a day may hold fewer, and the progress counts those that it has.
    static size_t LevelsOnDay();
    Routine CoUpdateView(LevelInfoPtr picture);
    void OnClicked(LevelInfoPtr picture);

    Inject<MenuWindowTabController> _tabController;
    Ref<Label> _dateText;
    Ref<Label> _progressText;
    Ref<ImageView> _imageView;
    RoutineHandle _coUpdateView;
};

} // namespace pelmora
