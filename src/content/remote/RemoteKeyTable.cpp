/*
 * Holds the one table that ties each `RemoteKey` to its default, its name at the service and, for
 * some keys, a validator. The table is built on the first call of `RemoteValue::Of`, which also
 * loads a settings file for a few text defaults. After that it is only read, and the entries it
 * hands out stay valid for the rest of the process. The getters of `RemoteConfigManager` reach
 * their values through it, so a new key needs a row here before anyone reads it.
 */
#include "content/remote/RemoteValue.h"
#include "content/remote/RemoteValueValidators.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "services/notifications/LocalNotificationManager.h"

namespace pelmora
{

namespace
{

using RemoteValue = RemoteConfigManager::RemoteValue;
using Raw = RemoteValue::Raw;

/// A count that a player's stock could hold, a start value or a reward, once it is narrowed as every integer is.
bool IsCount(const Raw& value)
{
    // A text that is no number gives an empty optional and fails the check.
    const std::optional<std::int64_t> number = RemoteValue::IntOf(value.text);
    // The cast repeats the narrowing done by `GetInt`, so the number that is checked is the one
    // that will be read. "3000000000" becomes -1294967296 and is refused, though it is positive in
    // 64 bits; "4294967297" becomes 1 and passes.
    return number && static_cast<std::int32_t>(*number) >= 0;
}

// The literal of a default fixes the type of its key: 1 makes an int, 999.0f a float, a quoted
// text a string. Writing 999 for 999.0f would make the key an int, and `GetFloat` could no longer
// take the default out of the variant. The name also forms the name of the player's copy, so
// renaming a key loses the copies already stored. Nothing called from here may read a remote
// value, because `Of` would then enter the initialisation of its own static again, which is
// undefined.
std::map<RemoteKey, RemoteValue> BuildTable()
{
    // A file that cannot be loaded leaves a null `Json` here, and the building of the table goes
    // on.
    const Json settings = json::Load(Paths::Assets() / "Configs/remote_defaults.json").value_or(Json());
    // The names asked for are the same as the keys they serve. They are read while the table is
    // built, so a later change to the file has no effect until the next start.
    const auto setting = [&](std::string_view name) { return json::Get<std::string>(settings, name); };

    // Validators judge values of the service and stored int copies, not the defaults, so a default
    // has to be chosen to satisfy its own. For `triggering_level` "0" passes and "-1" reads as 2;
    // for `revenue_threshold_steps_days` "0" is refused and reads as 14. A `rate_us_counts` of
    // "80" has no separator, so the default schedule is used.
    return {
        {RemoteKey::music, {1, "music"}},
        {RemoteKey::sounds, {1, "sounds"}},
        {RemoteKey::vibration, {1, "vibration"}},
        {RemoteKey::rate_us_counts,
         {"80,110;140", "rate_us_counts",
          [](const Raw& value) { return RemoteValueValidators::IsSplitedBy(value, ",;"); }}},
        {RemoteKey::ad_inter_delay, {35, "ad_inter_delay"}},
        {RemoteKey::ad_inter_start, {1, "ad_inter_start"}},
        {RemoteKey::ads_on_banners, {1, "ads_on_banners"}},
        {RemoteKey::ads_on_inter, {1, "ads_on_inter"}},
        {RemoteKey::ads_inter_delay_game_screen, {3600, "ads_inter_delay_game_screen"}},
        {RemoteKey::ab_test_name, {"", "ab_test_name"}},
        {RemoteKey::ab_group_name, {"", "ab_group_name"}},
        {RemoteKey::CUSTOM_EVENT_ON_AD_REVENUE_THRESHOLD, {999.0f, "CUSTOM_EVENT_ON_AD_REVENUE_THRESHOLD"}},
        {RemoteKey::revenue_threshold, {0.001f, "revenue_threshold"}},
        {RemoteKey::ad_inter_placements_off, {"win_game", "ad_inter_placements_off"}},
        {RemoteKey::hints_count_start, {2, "hints_count_start", IsCount}},
        {RemoteKey::theme_mode, {0, "theme_mode"}},
        {RemoteKey::hide_completed, {0, "hide_completed"}},
        {RemoteKey::find_more_page_id, {setting("find_more_page_id"), "find_more_page_id"}},
        {RemoteKey::insta_page_id, {setting("insta_page_id"), "insta_page_id"}},
        {RemoteKey::picture_order, {"", "picture_order"}},
        {RemoteKey::image_preview_type, {1, "image_preview_type"}},
        {RemoteKey::disable_premium_levels, {0, "disable_premium_levels"}},
        {RemoteKey::special_tutorial_win_screen, {0, "special_tutorial_win_screen"}},
        {RemoteKey::coins_count, {100, "coins_count", IsCount}},
        {RemoteKey::notifications, {LocalNotificationManager::DefaultNotifications(), "notifications"}},
        {RemoteKey::special_level_tutorial_show_count, {3, "special_level_tutorial_show_count"}},
        {RemoteKey::collection_price, {800, "collection_price"}},
        {RemoteKey::coins_count_for_level, {20, "coins_count_for_level", IsCount}},
        {RemoteKey::coins_count_for_special_level, {30, "coins_count_for_special_level", IsCount}},
        {RemoteKey::coins_count_for_time_level, {30, "coins_count_for_time_level", IsCount}},
        {RemoteKey::price_of_premium_level, {100, "price_of_premium_level"}},
        {RemoteKey::get_time_for_reward, {60, "get_time_for_reward"}},
        {RemoteKey::tutorial_type, {1, "tutorial_type"}},
        {RemoteKey::continue_pop_up_active, {1, "continue_pop_up_active"}},
        {RemoteKey::continue_pop_up_days_show, {"[1,4,5,6]", "continue_pop_up_days_show"}},
        {RemoteKey::start_category, {"All", "start_category"}},
        {RemoteKey::disable_coins_levels, {0, "disable_coins_levels"}},
        {RemoteKey::picture_order_for_premium_levels, {"", "picture_order_for_premium_levels"}},
        {RemoteKey::rewards_count_to_event, {1, "rewards_count_to_event"}},
        {RemoteKey::show_loading_progress, {1, "show_loading_progress"}},
        {RemoteKey::lifes_count, {3, "lifes_count", IsCount}},
        {RemoteKey::lifes_enabled, {0, "lifes_enabled"}},
        {RemoteKey::lifes_restore_time, {900, "lifes_restore_time"}},
        {RemoteKey::energy_count, {100, "energy_count", IsCount}},
        {RemoteKey::energy_enabled, {0, "energy_enabled"}},
        {RemoteKey::energy_restore_time, {144, "energy_restore_time"}},
        {RemoteKey::energy_level_price, {10, "energy_level_price"}},
        {RemoteKey::gift_end_energy_placements, {"Library,Win", "gift_end_energy_placements"}},
        {RemoteKey::gift_end_energy_reward_count, {30, "gift_end_energy_reward_count"}},
        {RemoteKey::gift_end_energy_days, {"[0,5,10,15]", "gift_end_energy_days"}},
        {RemoteKey::gift_end_lives_placements, {"", "gift_end_lives_placements"}},
        {RemoteKey::gift_end_lives_reward_count, {30, "gift_end_lives_reward_count"}},
        {RemoteKey::gift_end_lives_days, {"[0,5,10,15]", "gift_end_lives_days"}},
        {RemoteKey::gift_back_energy_placements, {"Library", "gift_back_energy_placements"}},
        {RemoteKey::gift_back_energy_reward_count, {60, "gift_back_energy_reward_count"}},
        {RemoteKey::gift_back_energy_days, {5, "gift_back_energy_days"}},
        {RemoteKey::gift_back_lives_placements, {"", "gift_back_lives_placements"}},
        {RemoteKey::gift_back_lives_reward_count, {60, "gift_back_lives_reward_count"}},
        {RemoteKey::gift_back_lives_days, {5, "gift_back_lives_days"}},
        {RemoteKey::skip_x2_btn_win_levels_count, {5, "skip_x2_btn_win_levels_count"}},
        {RemoteKey::triggering_level,
         {2, "triggering_level",
          [](const Raw& value) { return RemoteValueValidators::IsGreaterOrEqualThen(value, 0); }}},
        {RemoteKey::revenue_threshold_steps, {"[0.44,0.14,0.09]", "revenue_threshold_steps"}},
        {RemoteKey::revenue_threshold_steps_days,
         {14, "revenue_threshold_steps_days",
          [](const Raw& value) { return RemoteValueValidators::IsGreaterThen(value, 0); }}},
        {RemoteKey::more_game_android_url, {setting("more_game_android_url"), "more_game_android_url"}},
        {RemoteKey::more_game_ios_url, {setting("more_game_ios_url"), "more_game_ios_url"}},
    };
}

} // namespace

// The language runs the initialisation of a static local once, even if several threads arrive
// together, and later calls only look the key up. Callers may keep the reference, as the table is
// not changed after it is built.
const RemoteValue& RemoteValue::Of(RemoteKey key)
{
    // Never destroyed: a worker may read a built-in value while the process exits.
    static const auto& table = *new std::map<RemoteKey, RemoteValue>(BuildTable());
    // A key without a row throws `std::out_of_range` here.
    return table.at(key);
}

} // namespace pelmora
