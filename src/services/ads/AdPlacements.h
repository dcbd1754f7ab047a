#pragma once

#include <string>

namespace pelmora
{

enum class AdType
{
    Banner,
    Interstitial,
    Rewarded
};

/// Where an interstitial is asked for. A value's name is its placement string in pacing, remote switches and events.
enum class InterstitialPlacement
{
    none,
    winscreen_next,
    winscreen_back,
    winscreen_special_next,
    winscreen_special_back,
    winscreen_daily_next,
    winscreen_daily_back,
    settings_back,
    failscreen_next,
    failscreen_back,
    failscreen_daily_next,
    failscreen_daily_back,
    start_game,
    winscreen_show,
    winscreen_show_special,
    winscreen_show_daily,
    failscreen_show_daily,
    failscreen_show,
    game_screen,
    win_game,
    test
};

/// What a rewarded video is watched for. A value's name is its placement string.
enum class RewardedPlacement
{
    none,
    hint_reward,
    try_again_reward,
    special_reward,
    claim_x2,
    event_item_unlock,
    lives_small_pack_reward,
    energy_small_pack_reward,
    daily_unlock_day,
    test
};

std::string ToString(InterstitialPlacement placement);
std::string ToString(RewardedPlacement placement);

} // namespace pelmora
