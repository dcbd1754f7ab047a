/*
 * Checks how dates are read, written, calculated with and stored, and how the virtual clock moves.
 * SetUp fixes the offset from UTC at three hours, so local times do not depend on the machine, and
 * TearDown resets it.
 */
#include "engine/core/Clock.h"
#include "engine/core/Statics.h"

#include <gmock/gmock.h>

namespace pelmora::test
{
namespace
{

class DateTimeTest : public testing::Test
{
    void SetUp() override { Clock::UseUtcOffset(TimeSpan::FromHours(3)); }
    void TearDown() override { ResetStatics(); }
};

TEST_F(DateTimeTest, ReadsBothDateFormsAndRefusesTheRest)
{
    // A zone in the text is turned into local time at +3: 22:30Z becomes 01:30 the next day, and
    // 09:00-05:30 is 14:30 UTC, so 17:30. The slash form puts the month first.
    const std::pair<const char*, const char*> cases[] = {
        {"2026-12-26", "2026-12-26 00:00:00.000"},           {" 2026-12-26T09:05:07.25 ", "2026-12-26 09:05:07.250"},
        {"2026-12-26T22:30:00Z", "2026-12-27 01:30:00.000"}, {"2026-12-26T09:00-05:30", "2026-12-26 17:30:00.000"},
        {"03/05/2024 14:07:09", "2024-03-05 14:07:09.000"},  {"2/29/2024 12:15 AM", "2024-02-29 00:15:00.000"},
    };
    // A failed parse falls back to the default date, so it shows as a mismatch with its text and
    // does not throw.
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString("yyyy-MM-dd HH:mm:ss.fff"), expected) << text;

    // Among these are a 29 February outside a leap year, a month 26, a year 0, an hour 24 and
    // mixed separators.
    for (const char* text : {"", "soon", "2026", "2025-02-29", "26/12/2026", "0000-01-01", "2026-12-26T24:00",
                             "2026-12-26T", "2026-12-26x", "2026-12/26", "2026-12-26T09:00+99"})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
}

TEST_F(DateTimeTest, PatternsWorkBothWays)
{
    const DateTime date(2024, 3, 5, 14, 7, 9);
    // The quotes keep the letters of "at" from being read as part of the pattern.
    const char* pattern = "dddd, d MMM yy 'at' h:mm:ss tt";
    EXPECT_EQ(date.ToString(pattern), "Tuesday, 5 Mar 24 at 2:07:09 PM");
    EXPECT_EQ(DateTime::ParseExact(date.ToString(pattern), pattern), date);
    EXPECT_FALSE(DateTime::ParseExact("2024-3-05", "yyyy-MM-dd"));
    // 93784 = 86400 + 2 * 3600 + 3 * 60 + 4. The backslashes make the dot and the colons literal.
    EXPECT_EQ(TimeSpan::FromSeconds(93784).ToString("d\\.hh\\:mm:ss"), "1.02:03:04");
}

TEST_F(DateTimeTest, ArithmeticFollowsTheCalendarAndStopsAtItsEnds)
{
    // February has no 31st, so the day drops to the 29th and the hour stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 8).AddMonths(1), DateTime(2024, 2, 29, 8));
    EXPECT_EQ(DateTime(2024, 1, 15).AddMonths(-13), DateTime(2022, 12, 15));
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
    // Far beyond the range of ticks, so the sum must stop at the end and not overflow.
    EXPECT_EQ(DateTime::MaxValue().AddDays(1e300), DateTime::MaxValue());
    EXPECT_EQ(DateTime::MinValue().AddMonths(-1).AddSeconds(-1), DateTime::MinValue());
}

TEST_F(DateTimeTest, BinaryFormKeepsTheKindAndALocalInstant)
{
    // The ticks of the epoch, 621355968000000000, plus 2^62, the bit that marks UTC.
    EXPECT_EQ(DateTime::UnixEpoch().ToBinary(), 5233041986427387904);
    // At +3 this instant lies three hours before the first one in UTC, and must still survive the
    // round trip.
    const DateTime earliestLocal = DateTime::MinValue().WithKind(DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(earliestLocal.ToBinary()), earliestLocal);
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MaxTicks + 1));

    const std::int64_t stored = DateTime(2026, 6, 1, 12, 0, 0, DateTimeKind::Local).ToBinary();
    // The local kind sets the top bit, which makes the number negative.
    EXPECT_LT(stored, 0);
    Clock::UseUtcOffset(TimeSpan::FromHours(-4));
    // What is stored is the instant: 12:00 at +3 is 09:00 UTC, which reads as 05:00 at -4.
    EXPECT_EQ(DateTime::FromBinary(stored), DateTime(2026, 6, 1, 5));
    EXPECT_EQ(DateTime::FromBinary(stored)->Kind(), DateTimeKind::Local);
}

TEST_F(DateTimeTest, SkippingMovesOnlyTheTimeOfDay)
{
    Clock::UseVirtual(DateTime(2026, 12, 26, 9));
    Clock::Advance(TimeSpan::FromSeconds(5));
    Clock::Skip(TimeSpan::FromDays(-1));
    EXPECT_EQ(DateTime::Now(), DateTime(2026, 12, 25, 9, 0, 5));
    EXPECT_EQ(DateTime::UtcNow().ToIsoString(), "2026-12-25T06:00:05Z");
    // Skip moves the date back by a day, but the time elapsed stays at the 5 seconds advanced.
    EXPECT_EQ(Clock::SecondsSinceStart(), 5);
}

} // namespace
} // namespace pelmora::test
