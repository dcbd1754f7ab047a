/*
 * Decides when a gift is due, shows it and starts the unlimited period. `IsTimeToShow` is the test
 * to make before opening, `Initialize` records the showing in the preferences and fills in the
 * texts, and `OnHidden` hands the gift over. The preferences tie the showings together: one date
 * is shared by all four types, and the last back type decides whose turn is next. Remote config
 * sets the places, days and minutes.
 */
#include "windows/access/GiftWindow.h"

#include "content/remote/RemoteConfigManager.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "engine/tween/Animate.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "foundation/utilities/DateTimeExtensions.h"
#include "progress/ApplicationData.h"
#include "progress/currency/EnergyController.h"
#include "progress/currency/LivesController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/localization/LocalizationText.h"

namespace pelmora
{

namespace
{

struct Gift
{
    bool isEnergy;
    bool isBack;
    RemoteKey placements;
    // A single number of days away for back gifts, a list of game days for end gifts.
    RemoteKey days;
    RemoteKey minutes;
};

// The rows follow the order of `Type`, whose value is the index. A new type needs a row here and
// an entry in each text table, or `at` throws.
const Gift& GiftOf(GiftWindow::Type type)
{
    using enum RemoteKey;
    static constexpr std::array<Gift, 4> Gifts{{
        {true, true, gift_back_energy_placements, gift_back_energy_days, gift_back_energy_reward_count},
        {false, true, gift_back_lives_placements, gift_back_lives_days, gift_back_lives_reward_count},
        {true, false, gift_end_energy_placements, gift_end_energy_days, gift_end_energy_reward_count},
        {false, false, gift_end_lives_placements, gift_end_lives_days, gift_end_lives_reward_count},
    }};
    return Gifts.at(static_cast<size_t>(type));
}

// The texts of each gift, in the order of the types.
constexpr std::array TitleKeys{"gift_window_back_energy_title", "gift_window_back_life_title",
                               "gift_window_end_energy_title", "gift_window_end_life_title"};
constexpr std::array DescriptionKeys{"gift_window_back_energy_description", "gift_window_back_life_description",
                                     "gift_window_end_energy_description", "gift_window_end_life_description"};
constexpr std::array ButtonKeys{"gift_window_back_energy_btn", "gift_window_back_life_btn",
                                "gift_window_end_energy_btn", "gift_window_end_life_btn"};

ACurrencyController* ControllerOf(bool isEnergy)
{
    if (isEnergy)
        return EnergyController::Instance().Get();
    return LivesController::Instance().Get();
}

/// Back gifts take turns, as long as the other currency is switched on.
bool IsOthersTurn(GiftWindow::Type type)
{
    // With nothing stored, lives count as shown last, so energy goes first: `BackLives` matches
    // and waits if energy is enabled, while `BackEnergy` doesn't match and may show.
    const int last =
        Preferences::GetInt(GiftWindow::LAST_SHOWED_BACK_TYPE_PREF_KEY, static_cast<int>(GiftWindow::Type::BackLives));
    const ACurrencyController* other = ControllerOf(!GiftOf(type).isEnergy);
    return last == static_cast<int>(type) && other && other->IsEnabled();
}

bool WasAwayFor(int days)
{
    const DateTime lastOpen = ApplicationData::LastAppOpenTime();
    // `MinValue` stands for no earlier opening, so a new player doesn't count as returning.
    return lastOpen != DateTime::MinValue() && (DateTime::Now() - lastOpen).Days() >= days;
}

} // namespace

bool GiftWindow::IsTimeToShow(Type type, Placement placement)
{
    const Gift& gift = GiftOf(type);
    if (DateTimeExtensions::IsToday(PrefsExtensions::GetDate(LAST_SHOWED_GIFT_DATE_PREF_KEY)))
        return false;
    // A substring test: a value such as "Library,Win" would allow both places.
    if (!Text::Contains(RemoteConfigManager::GetString(gift.placements),
                        placement == Placement::Library ? "Library" : "Win"))
        return false;
    if (gift.isBack)
        return !IsOthersTurn(type) && WasAwayFor(RemoteConfigManager::GetInt(gift.days));
    const auto days = RemoteConfigManager::GetClass<std::vector<int>>(gift.days);
    // A list that can't be had gives no gift. With 3 and 7 in the list, the gift can come on game
    // days 3 and 7 only.
    return days && std::ranges::count(*days, ApplicationData::GameDayNumber()) > 0;
}

void GiftWindow::Initialize(Type type, Callback onClosed, Placement placement)
{
    const Gift& gift = GiftOf(type);
    _type = type;
    _onClosed = std::move(onClosed);
    _rewardMinutes = RemoteConfigManager::GetInt(gift.minutes);
    // Written on opening, not on claiming, so no gift of any type passes `IsTimeToShow` again
    // today.
    PrefsExtensions::SetDate(LAST_SHOWED_GIFT_DATE_PREF_KEY, DateTime::Now());
    if (gift.isBack)
        Preferences::SetInt(LAST_SHOWED_BACK_TYPE_PREF_KEY, static_cast<int>(type));

    const auto index = static_cast<size_t>(type);
    ShowKind(gift.isEnergy);
    LocalizationText::Set(*_title, TitleKeys.at(index));
    LocalizationText::Set(*_description, DescriptionKeys.at(index), _rewardMinutes);
    LocalizationText::Set(*_buttonText, ButtonKeys.at(index));
    LocalizationText::Set(*_counter, COUNTER_TEMPLATE_KEY, _rewardMinutes);
    if (auto* analytics = AnalyticsController::Instance())
        analytics->InfinityPopupShow(gift.isEnergy ? "energy" : "lifes",
                                     placement == Placement::Library ? "library" : "win_screen", _rewardMinutes);
}

void GiftWindow::OnShowed()
{
    // A second call would otherwise leave two endless pulses fighting over the glow.
    _iconAnimation.Kill();
    _iconAnimation = Sequence(this)
                         .Append(Animate::Fade(*_glow, 1, 1))
                         .AppendInterval(0.01f)
                         .Append(Animate::Fade(*_glow, 0, 1))
                         .SetLoops(Tween::Forever);
}

void GiftWindow::OnHidden()
{
    _iconAnimation.Kill();
    // Type and minutes are copied out first, because the callback may open this window again and
    // overwrite them. Clearing `_type` also keeps a second hide from giving the gift twice.
    const std::optional<Type> type = std::exchange(_type, std::nullopt);
    const int minutes = _rewardMinutes;
    CallOnce(_onClosed);
    if (ACurrencyController* controller = type ? ControllerOf(GiftOf(*type).isEnergy) : nullptr)
        controller->ActivateUnlimited(minutes);
}

} // namespace pelmora
