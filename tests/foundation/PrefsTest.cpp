/*
 * Checks how the preference helpers store, cache, announce and convert values. Most tests write
 * through one helper and read the raw entry through Preferences, or the other way round, which
 * pins the stored text as well as the value. Several families of helpers share the same keys, so
 * an encoding changed in one can make entries unreadable to another.
 */
#include "engine/core/Clock.h"
#include "engine/io/Preferences.h"
#include "foundation/dormant/prefs/ToolsPrefs.h"
#include "foundation/dormant/prefs/UserPrefsManager.h"
#include "foundation/prefs/PrefsWrapper.h"
#include "support/EngineTest.h"

namespace pelmora::test
{

using testing::ElementsAre;
using Prefs = EngineTest;

TEST_F(Prefs, AnEqualValueIsStoredButNotAnnounced)
{
    PrefsInt count("count", 5);
    int changes = 0;
    count.OnChange.Subscribe(nullptr, [&] { ++changes; });

    EXPECT_EQ(count.Value(), 5);
    EXPECT_FALSE(count.Exists());
    // Setting the default still creates the entry, but the value stays 5 and no change is raised.
    // The increment to 7 raises the first one.
    count.Set(5);
    EXPECT_EQ(Preferences::GetInt("count"), 5);
    EXPECT_EQ(changes, 0);
    count.Increment(2);
    EXPECT_EQ(Preferences::GetInt("count"), 7);
    EXPECT_EQ(changes, 1);

    PrefsString name("name", "Ada");
    name.OnChange.Subscribe(nullptr, [&] { ++changes; });
    name.Set("Ada");
    EXPECT_EQ(changes, 2) << "texts are not compared";
}

TEST_F(Prefs, AValueIsCachedUntilTheAppRestarts)
{
    PrefsBool sound("sound", true, true);
    EXPECT_TRUE(sound.Value());
    EXPECT_EQ(Preferences::GetInt("sound"), 1) << "saved at the first read";

    // Writing past the helper leaves its cached value as it was. The same object reads the stored
    // 0 once the restart has dropped the cache.
    Preferences::SetInt("sound", 0);
    EXPECT_TRUE(sound.Value());
    Restart();
    EXPECT_FALSE(sound.Value());
}

TEST_F(Prefs, EachHelperKeepsItsEncoding)
{
    const DateTime date = DateTime(2024, 3, 5, 14, 7, 9).AddMilliseconds(250);
    PrefsFloat("float").Set(0.5f);
    PrefsExtensions::SetDate("binary", date);
    PrefsWrapper::SetDateTime("date", date);
    PrefsWrapper::SetBool("bool", true);
    PrefsWrapper::SetStringList("list", {"a", "", "b"});
    PrefsWrapper::SetBoolList("bits", {true, false, true});

    // The binary date is a count of 100-nanosecond ticks, whose last seven digits, 2500000, are
    // the 250 milliseconds. The text date stops at whole seconds, so it reads back without them.
    const std::pair<const char*, const char*> stored[] = {{"float", "0.50000000000000000000"},
                                                          {"binary", "638452444292500000"},
                                                          {"date", "03/05/2024 14:07:09"},
                                                          {"bool", "1"},
                                                          {"list", "a\n\nb\n"},
                                                          {"bits", "101"}};
    for (const auto& [key, text] : stored)
        EXPECT_EQ(Preferences::GetString(key), text);

    EXPECT_EQ(PrefsFloat("float").Value(), 0.5f);
    EXPECT_EQ(PrefsDateTime("binary").Value(), date);
    EXPECT_EQ(PrefsWrapper::GetDateTime("date"), DateTime(2024, 3, 5, 14, 7, 9));
    // The empty entry is written as an empty line but dropped on reading, so a list with empty
    // texts does not come back whole.
    EXPECT_THAT(PrefsWrapper::GetStringList("list"), ElementsAre("a", "b"));
    EXPECT_THAT(PrefsWrapper::GetBoolList("bits"), ElementsAre(true, false, true));
}

TEST_F(Prefs, OnlyTheExtensionsStoreADefaultOnReading)
{
    EXPECT_TRUE(PrefsWrapper::GetBool("wrapped", "1"));
    EXPECT_FALSE(PrefsWrapper::Exists("wrapped"));

    EXPECT_TRUE(PrefsExtensions::GetBool("flag", true));
    // The first read stored true, so the different default given here has no effect.
    EXPECT_TRUE(PrefsExtensions::GetBool("flag", false));
    PrefsExtensions::GetDate("date", DateTime::MinValue());
    EXPECT_EQ(Preferences::GetString("date"), "0");
}

TEST_F(Prefs, ALocalDateStaysTheSameInstantInAnotherTimeZone)
{
    Clock::UseUtcOffset(TimeSpan::FromHours(2));
    PrefsDateTime("date").Set(DateTime(2026, 1, 1, 12, 0, 0, DateTimeKind::Local));
    Clock::UseUtcOffset(TimeSpan::FromHours(-5));
    // Noon at two hours ahead of UTC is 10:00 UTC, which is 05:00 at five hours behind.
    EXPECT_EQ(PrefsDateTime("date").Value(), DateTime(2026, 1, 1, 5));
}

TEST_F(Prefs, DamagedTextReadsAsTheDefault)
{
    const DateTime fallback(2020, 1, 1);
    // Besides plain nonsense, the list holds a whole number with more ticks than the last date a
    // DateTime can hold, and an exponent beyond any floating-point range. Neither may throw or
    // yield a made-up date.
    for (const char* text : {"", "soon", "12x", "4611686018427387903", "1e999999"})
    {
        SCOPED_TRACE(text);
        Preferences::SetString("key", text);
        EXPECT_EQ(PrefsDateTime("key", fallback).Value(), fallback);
        EXPECT_EQ(Tools::PrefsDateTime("key", fallback).Value(), fallback);
        EXPECT_EQ(PrefsExtensions::GetDate("key", fallback), fallback);
        EXPECT_EQ(PrefsWrapper::GetDateTime("key"), DateTime::MinValue());
    }
    // The key still holds the last text of the loop, whose exponent no float can represent.
    EXPECT_EQ(PrefsFloat("key", 2).Value(), 2);
}

TEST_F(Prefs, TheSimpleFamilyAnnouncesEveryLoudSet)
{
    Tools::PrefsInt count("count", 1);
    std::vector<int> updates;
    count.OnUpdate.Subscribe(nullptr, [&](int value) { updates.push_back(value); });
    ++count;
    // Setting 2 over 2 is announced again, unlike in PrefsInt. The second argument of the next
    // call silences the update but still stores the 9.
    count.Set(2);
    count.Set(9, true);
    EXPECT_THAT(updates, ElementsAre(2, 2));
    EXPECT_EQ(PrefsInt("count").Value(), 9);

    Preferences::SetString("list", "1,,2");
    PrefsList<int> list("list", [](const std::string& text) { return std::stoi(text); }, ',', {7});
    // Value gives access to the cached list itself, so the change reaches the store only through
    // ForceSave. The empty item in "1,,2" is skipped before std::stoi, which would throw on it.
    list.Value().push_back(3);
    list.ForceSave();
    EXPECT_EQ(Preferences::GetString("list"), "1,2,3");
}

TEST_F(Prefs, ObjectsAreStoredAsJsonUnderAnEnumeratorsName)
{
    UserPrefsManager::SetObj(GameEnums::UserPrefsKeys::Coins, Json{1, 2}, true);
    // A null object leaves the stored one in place, as the next read shows.
    UserPrefsManager::SetObj("Coins", nullptr);
    EXPECT_THAT(UserPrefsManager::GetObj<std::vector<int>>("Coins"), ElementsAre(1, 2));

    UserPrefsManager::SetString("Coins", "[1,");
    EXPECT_THAT(UserPrefsManager::GetObj<std::vector<int>>("Coins"), ElementsAre());
}

} // namespace pelmora::test
