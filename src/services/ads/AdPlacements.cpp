/*
 * Turns placement values into the strings used as pacing keys, in remote switches and in ad
 * requests. Both overloads index a table by the numeric value of the enum, so a table must list
 * its names in the order of the enum in the header.
 */
#include "services/ads/AdPlacements.h"

#include <array>

namespace pelmora
{

std::string ToString(InterstitialPlacement placement)
{
    static constexpr std::array Names{"none",
                                      "winscreen_next",
                                      "winscreen_back",
                                      "winscreen_special_next",
                                      "winscreen_special_back",
                                      "winscreen_daily_next",
                                      "winscreen_daily_back",
                                      "settings_back",
                                      "failscreen_next",
                                      "failscreen_back",
                                      "failscreen_daily_next",
                                      "failscreen_daily_back",
                                      "start_game",
                                      "winscreen_show",
                                      "winscreen_show_special",
                                      "winscreen_show_daily",
                                      "failscreen_show_daily",
                                      "failscreen_show",
                                      "game_screen",
                                      "win_game",
                                      "test"};
    // Holds while `test` stays the last value: it is 20 here, so 21 names are needed. A forgotten
    // name stops the build, but two swapped names pass unnoticed.
    static_assert(Names.size() == static_cast<size_t>(InterstitialPlacement::test) + 1);
    // A number cast to the enum from outside its range makes `at` throw std::out_of_range instead
    // of reading past the table.
    return Names.at(static_cast<size_t>(placement));
}

std::string ToString(RewardedPlacement placement)
{
    static constexpr std::array Names{"none",
                                      "hint_reward",
                                      "try_again_reward",
                                      "special_reward",
                                      "claim_x2",
                                      "event_item_unlock",
                                      "lives_small_pack_reward",
                                      "energy_small_pack_reward",
                                      "daily_unlock_day",
                                      "test"};
    // The same check with `test` at 9 and ten names; a new placement goes before `test` in both
    // lists.
    static_assert(Names.size() == static_cast<size_t>(RewardedPlacement::test) + 1);
    return Names.at(static_cast<size_t>(placement));
}

} // namespace pelmora
