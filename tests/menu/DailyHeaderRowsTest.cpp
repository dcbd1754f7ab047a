/*
 * Puts one month row and one year row through a tap, direct state changes and header texts in a
 * single scene. The steps build on each other: the month row is created hidden, spawned, opened by
 * a tap, closed without animation and moved, and only then are both rows given their texts.
 */
#include "engine/canvas/graphics/Label.h"
#include "menu/daily/dormant/DailyMonthView.h"
#include "ui/UiTest.h"

namespace pelmora::test
{

namespace
{

using DailyHeaderRowsTest = UiTest;

TEST_F(DailyHeaderRowsTest, AMonthRowOpensOnATapAndNamesItsMonthAndCounts)
{
    StartUi();
    auto& month = Root().AddChild<DailyMonthView>("Month");
    auto& year = Root().AddChild<YearView>("Year");
    month.OnCreate();
    EXPECT_FALSE(month.GetNode().IsActiveSelf());
    month.OnSpawn();
    int changes = 0;
    // Subscribed after OnSpawn, so nothing that spawning raises is counted.
    month.OnActiveChange.Subscribe(nullptr, [&] { ++changes; });
    const Node& arrow = *month.GetNode().Find("Arrow")->Children().front();

    Tap("Clicker");
    Wait(0.3);
    EXPECT_TRUE(month.Active());
    EXPECT_FLOAT_EQ(arrow.Rotation(), 180);
    // The tap has already opened the row, so repeating the request must not raise a change. The
    // total of 2 is the tap and the instant close.
    month.SetActiveTween(true);
    month.SetActive(false);
    EXPECT_FLOAT_EQ(arrow.Rotation(), 0);
    EXPECT_EQ(changes, 2);

    month.SetPositionTween(-300);
    Wait(0.3);
    EXPECT_EQ(std::pair(month.positionInScroll, month.GetNode().Position().y), std::pair(-300.0f, -300.0f));

    month.SetCounts(3, 31);
    month.SetHeader(3, "2026 ");
    year.SetText("2026");
    const auto text = [&](const Component& row, std::string_view name) {
        return row.GetNode().Find(name)->Get<Label>()->PlainText();
    };
    EXPECT_EQ(text(month, "Header"), "2026 March");
    EXPECT_THAT(text(month, "Counter"), testing::MatchesRegex("3.*31"));
    EXPECT_EQ(text(year, "Header"), "2026");
}

} // namespace

} // namespace pelmora::test
