#pragma once

/// What unlocked a picture, as it is stored in the user data.
namespace pelmora::UnlockSource
{

constexpr char SpecialLevel[] = "special_level";
constexpr char PremiumLevel[] = "premium_level";
constexpr char Daily[] = "daily";
constexpr char DynamicLink[] = "dynamic_link";
constexpr char CollectionLevel[] = "collection_level";
constexpr char EventReward[] = "event_reward";
constexpr char OldPlayers[] = "hack_for_old_players";

} // namespace pelmora::UnlockSource
