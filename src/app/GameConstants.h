#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// The colours, sizes and keys that several areas of the game share.
namespace pelmora::GameConstants
{

// The markers of differences.
constexpr Color ZoneRegularColor = Color::Hex(0xFFC700);
constexpr Color ZoneSpecialColor = Color::Hex(0xFFC700);
constexpr Color ZoneEventColor = Color::Hex(0x9B67F0);
constexpr Color ZoneHintColor = Color::White();

constexpr Vec2 CanvasSize{1125, 2436};
/// What a 9:16 phone shows of the canvas at its full width: every screen fits in this height.
constexpr float ShortestCanvasHeight = 2000;
/// The widest shape that the layouts are made for, a small tablet's, width over height. A wider window shows them
/// centred at its full height.
constexpr float WidestScreenShape = 3.0f / 4;
/// Field units in one picture unit.
constexpr int CanvasScaleFactor = 100;
constexpr int ScreenshotMiniSize = 1024;
constexpr int SaveProgressEverySeconds = 10;
/// Seconds left at which the level timer starts to warn.
constexpr int LevelTimerDangerTime = 15;

// Preference keys, some of which also name an event that is reported once.
constexpr char UnhideBonusImageKey[] = "unhide_bonus_image";
constexpr char FirstZoomButtonKey[] = "app_first_zoom_button";
constexpr char FirstZoomFingersKey[] = "app_first_zoom_fingers";
constexpr char FirstZoomDoubleTapKey[] = "app_first_double_tap";
constexpr char UnlockEventRewardImageKey[] = "unlock_event_reward_image";
constexpr char GdprAcceptValueKey[] = "gdpr_accept_value";

/// The unlock source of a collection's reward picture.
constexpr char CollectionLevelKey[] = "collection_level";
/// A collected event item is recorded under this, followed by the picture key.
constexpr char EventItemKeyPrefix[] = "event_";

// Keys in the inline translation table of a notification.
constexpr char LocalizationTitleKey[] = "title";
constexpr char LocalizationMessageKey[] = "message";

constexpr char AnalyticsUnitKey[] = "unit";
constexpr char AnalyticsMoneyKey[] = "money";
constexpr char AnalyticsCoinsKey[] = "coins";
constexpr char AnalyticsRewardedVideoKey[] = "rewarded_video";
constexpr char AnalyticsLifeKey[] = "life";
constexpr char AnalyticsHintKey[] = "hint";
constexpr char AnalyticsPremiumLevelKey[] = "premium_level";
constexpr char AnalyticsUSDKey[] = "USD";
constexpr char AnalyticsCollectionKey[] = "collection";
constexpr char AnalyticsSessionIdKey[] = "session_id";
constexpr char AnalyticsNotificationPermissionKey[] = "onboarding_notification_accept";

// What the player did on the win screen.
constexpr char SaveKey[] = "save";
constexpr char LikeKey[] = "like";

constexpr char AllCategoryName[] = "All";
constexpr char BonusCategoryName[] = "Bonus";

namespace Colors
{
constexpr Color Violet = Color::Hex(0x965BF5);
constexpr Color Orange = Color::Hex(0xFF8026);
constexpr Color Gray = Color::Hex(0xA0A3B1);
constexpr Color DarkGray = Color::Hex(0x63656C);
constexpr Color Rose = Color::Hex(0xF85485);
constexpr Color Bonus = Color::Hex(0x9B67F0);
constexpr Color Blue = Color::Hex(0x3B8EFA);
} // namespace Colors

namespace Vectors
{
constexpr Vec2 Half{0.5f, 0.5f};
constexpr Vec2 HalfUp{0.5f, 1};
} // namespace Vectors

namespace Lives
{
constexpr char CurrencyPrefsKey[] = "lcc";
constexpr char LastRestoreTimePrefsKey[] = "llrt";
constexpr char EndUnlimitedTimePrefsKey[] = "leut";
constexpr char NotificationKey[] = "local_lives_0";
constexpr int NotificationId = 300;
} // namespace Lives

namespace Energy
{
constexpr char CurrencyPrefsKey[] = "ecc";
constexpr char LastRestoreTimePrefsKey[] = "elrt";
constexpr char EndUnlimitedTimePrefsKey[] = "eeut";
constexpr char NotificationKey[] = "local_energy_0";
constexpr int NotificationId = 350;
} // namespace Energy

namespace Hints
{
constexpr int ForRewardCount = 1;
constexpr int NotificationId = 200;
} // namespace Hints

} // namespace pelmora::GameConstants
