/*
 * Puts labels into a drawing, paints them and measures the ink, so that layout, shrinking, cutting
 * and markup are judged by what can be seen. A test gives a label its box, style and text, calls
 * Draw, and only then reads InkBounds or RedArea, which describe the last drawing. PreferredSize
 * and ShownScale come from the label itself and are also read with no drawing in between. The
 * boxes used for centring all have their middle at x = 100.
 */
#include "engine/canvas/graphics/Label.h"
#include "engine/render/DrawingFixture.h"

namespace pelmora::test
{
namespace
{

using Labels = DrawingFixture;

TEST_F(Labels, EveryScriptIsCentredAndHasTheSameLineHeight)
{
    Label& label = Put<Label>({0, 50, 200, 100}, "", TextStyle{.size = 40}, Color::White());
    for (const char* text : {"HEM 12", "ИГРА", "कमल", "开始", "设置", "ゲーム", "계속"})
    {
        label.SetText(text);
        Draw();
        EXPECT_NEAR(InkBounds().Center().x, 100, 2.5) << text;
        EXPECT_NEAR(InkBounds().Center().y, 100, 2.5) << text;
        // A line is 1.3 times the text size, here 40 * 1.3 = 52, whatever script it holds.
        EXPECT_FLOAT_EQ(label.PreferredSize().y, 52) << text;
    }
}

TEST_F(Labels, ALabelThatOnlyJustHoldsItsTextIsDrawn)
{
    // A line of size 40 is 52 high and the box only 40, so a rule that drops lines not fitting
    // whole would leave nothing to see.
    Put<Label>({80, 80, 40, 40}, "海", TextStyle{.size = 40}, Color::White());
    Draw();
    EXPECT_NEAR(InkBounds().Center().x, 100, 2.5);
    EXPECT_GT(InkBounds().width, 30);
}

TEST_F(Labels, ATextWrapsThenShrinksAndIsCutOnlyAtTheLast)
{
    // At size 20 a line takes 26, so a height of 60 holds two lines (52) but not three (78).
    constexpr Rect box{20, 70, 160, 60};
    Label& label = Put<Label>(box, "", TextStyle{.size = 20, .wrap = true}, Color::White());
    const auto show = [&](std::string text) {
        label.SetText(std::move(text));
        Draw();
        // An inset of -2 grows the box by 2 on each side. The intersection equals the ink only if
        // no ink lies outside that.
        EXPECT_EQ(InkBounds().Intersection(box.Inset(Insets::All(-2))), InkBounds()) << label.Text();
    };

    show("Find all of the differences");
    EXPECT_EQ(label.ShownScale(), 1);
    EXPECT_GT(InkBounds().height, 35);

    for (const char* word : {"Datenschutzerklärung", "개인정보처리방침입니다"})
    {
        // One long word has no place to wrap, so it has to shrink; ink less than 22 high shows
        // that it still stands on one line.
        show(word);
        EXPECT_LT(label.ShownScale(), 1);
        EXPECT_LT(InkBounds().height, 22) << word << " was split";
    }

    show("One\ntwo\nthree\nfour and a good many words more than there is any room for\nfive");
    // The scale stops at 0.55. Lines are then 26 * 0.55 = 14.3 high, so four of them fit into 60
    // and the rest gives way to the ellipsis.
    EXPECT_FLOAT_EQ(label.ShownScale(), 0.55f);
    EXPECT_THAT(label.ShownText(),
                testing::AllOf(testing::StartsWith("One\ntwo\nthree\nfour"), testing::EndsWith("…")));

    // SetStyle replaces the whole style, so wrap returns to its default and the text has to stay
    // on one line.
    label.SetStyle({.size = 20});
    show("A single line that is far too long for the label even when it is shrunk");
    EXPECT_LT(InkBounds().height, 14);
}

TEST_F(Labels, SmallSymbolsKeepEveryStroke)
{
    // Small text is painted on a finer grid; a glyph that lost a stroke there would cover less than its share.
    Label& label = Put<Label>({0, 50, 200, 100}, "", TextStyle{.weight = FontWeight::Bold}, Color::White());
    const auto areaAt = [&](float size) {
        label.SetStyle({.size = size, .weight = FontWeight::Bold});
        Draw();
        // Area grows with the square of the size, so this quotient can be compared between sizes
        // 64 and 20.
        return RedArea() / (size * size);
    };
    for (const char* symbols : {"×", "…", "«»", "¿¡", "·", "©", "—", "。、", "।"})
    {
        label.SetText(symbols);
        const float large = areaAt(64);
        EXPECT_NEAR(areaAt(20), large, large * 0.2f) << symbols;
    }
}

TEST_F(Labels, AShortWrappedTextLeavesNoWordAloneOnItsLastLine)
{
    Label& label = Put<Label>({}, "Find every one of the differences and then", TextStyle{.size = 20, .wrap = true});
    const float whole = label.PreferredSize().x;
    const Vec2 wrapped = label.PreferredSize(whole * 0.9f);
    EXPECT_FLOAT_EQ(wrapped.y, 2 * 26);
    // Filling the first line as far as 90% allows would leave a short rest below it. A width under
    // 65% shows that the words are shared out between both lines.
    EXPECT_LT(wrapped.x, whole * 0.65f);

    label.SetText("Find every one of the differences\nand then");
    EXPECT_GT(label.PreferredSize(whole * 0.9f).x, whole * 0.65f) << "the lines that it is given are kept";
}

TEST_F(Labels, ATextWithMarkedBreaksEndsItsLinesOnlyAtTheMarks)
{
    Label& label = Put<Label>({}, "いかがですか？", TextStyle{.size = 20, .wrap = true});
    const float secondPhrase = label.PreferredSize().x;
    // U+200B is a zero-width space: it marks a permitted break and draws nothing. The second line
    // is then exactly the phrase measured above, and the wider of the two.
    label.SetText("Pelmoraは\u200Bいかがですか？");
    const Vec2 wrapped = label.PreferredSize(label.PreferredSize().x * 0.8f);
    EXPECT_FLOAT_EQ(wrapped.y, 2 * 26);
    EXPECT_NEAR(wrapped.x, secondPhrase, 0.5f) << "unmarked, it would end its first line inside a word";
}

TEST_F(Labels, ATextFitsItsOwnPreferredSize)
{
    Label& label = Put<Label>({}, "Watch a short video and get one for free.", TextStyle{.size = 23, .wrap = true});
    for (const std::optional<float> width : {std::optional<float>(), {181.5f}, {120}})
    {
        // The node gets exactly the size the label asked for, so any rounding down between
        // measuring and layout would show as a scale below 1.
        label.GetNode().SetSize(label.PreferredSize(width));
        EXPECT_LE(label.GetNode().Width(), width.value_or(1000) + 0.5f);
        EXPECT_EQ(label.ShownScale(), 1);
    }
}

TEST_F(Labels, OnlyKnownTagsOfRichTextAreMarkup)
{
    // Tags closed in the wrong order still count as markup. An unknown tag, a value that cannot be
    // read or a lone bracket stays as text, and an invalid UTF-8 byte becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a<i>b</b></i> <size=30>c</size><sprite=coin>", "ab c"},
        {"1 < 2 & <u>3 > 2", "1 < 2 & 3 > 2"},
        {"<blink>a</b><color=red>b<size=x><", "<blink>a</b><color=red>b<size=x><"},
        {"bad \xFF byte", "bad \uFFFD byte"}};
    Label& label = Put<Label>({0, 0, 200, 200});
    for (const auto& [markup, plain] : cases)
    {
        EXPECT_EQ(label.SetRichText(markup).PlainText(), plain);
        Draw();
    }
    EXPECT_EQ(label.SetText("<b>a</b>").PlainText(), "<b>a</b>");
}

TEST_F(Labels, LinksAreHitAndColoursKeptWhenShrunk)
{
    Label& label = Put<Label>({50, 50, 100, 100}, "", TextStyle{.size = 30}, Color{0, 0, 1});
    label.SetRichText("<link=terms>MM</link>MM<link=\"privacy\"><color=#FF0000>MM</color></link>");
    Draw();
    EXPECT_LT(label.ShownScale(), 1);
    // Three pairs of equal letters share the width of 100, so the red pair starts at 50 + 2 * 33.3
    // = 117. The blue letters before it do not count as ink here.
    EXPECT_NEAR(InkBounds().x, 117, 3);
    EXPECT_EQ(label.LinkAt({65, 100}), "terms");
    EXPECT_EQ(label.LinkAt({135, 100}), "privacy");
    // In turn: the pair without a link, below the line, above it, and right of the label.
    for (const Vec2 miss : {Vec2{100, 100}, {135, 130}, {135, 70}, {160, 100}})
        EXPECT_EQ(label.LinkAt(miss), std::nullopt);
}

} // namespace
} // namespace pelmora::test
