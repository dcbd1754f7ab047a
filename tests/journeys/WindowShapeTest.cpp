#include "play/field/Field.h"
#include "support/GameTest.h"

namespace pelmora::test
{
namespace
{

/// A tall phone, a shorter phone and a small tablet.
class WindowShapeJourney : public GameTest, public testing::WithParamInterface<Vec2>
{
public:
    WindowShapeJourney() { settings.size = GetParam(); }

    float Width() const { return GetParam().x; }

    /// The top-most of that name with that text.
    Rect Labelled(std::string_view name, std::string_view text)
    {
        const drive::ScreenState state = State();
        for (auto node = state.nodes.rbegin(); node != state.nodes.rend(); ++node)
        {
            if (node->name == name && node->text == text)
                return node->rect;
        }
        ADD_FAILURE() << "no " << name << " says " << text;
        return {};
    }

    /// Spans the window but for margins no wider than those of the page title.
    void ExpectFilled(Rect rect, Rect title)
    {
        EXPECT_LE(rect.x, title.x);
        EXPECT_NEAR(rect.x, Width() - rect.Max().x, 1.5) << "off centre";
    }
};

TEST_P(WindowShapeJourney, SettingsAndTheirDialogsFillTheWindow)
{
    LaunchToMenu();
    Tap("Tab.Settings");
    Game().Wait(1);
    const Rect title = Labelled("Title", "Settings");
    ExpectFilled(State().FindTappable("Music")->rect, title);
    ExpectFilled(State().FindTappable("About")->rect, title);

    Tap("Appearance");
    WaitForWindow("ThemesWindow");
    const Rect dialogTitle = Labelled("Title", "Theme");
    EXPECT_GT(dialogTitle.width, 0.65f * Width()) << "a narrow island";
    EXPECT_NEAR(dialogTitle.x, Width() - dialogTitle.Max().x, 1.5);
}

TEST_P(WindowShapeJourney, TheWinScreenFitsAboveTheBanner)
{
    LaunchToMenu();
    Game().Wait(2);
    Tap("p2");
    WaitForLevel();
    FindDifferences();
    WaitUntil("the win screen after the reward", [this](const auto& state) {
        if (!state.inputLocked && (state.HasWindow("RewardWindow") || state.HasWindow("FullScreenAd")))
            Game().Tap(state.HasWindow("FullScreenAd") ? "Close" : "Continue");
        return !state.HasWindow("RewardWindow") && !state.inputLocked && state.FindTappable("Like");
    });

    const auto state = State();
    const Rect banner = state.Find("AdTitle")->rect;
    const Rect title = state.Find("Title")->rect;
    const Rect next = state.FindTappable("Continue")->rect;
    EXPECT_GE(title.y, state.FindTappable("Close")->rect.Max().y - 1) << "the title runs into the top bar";
    EXPECT_LE(next.Max().y, banner.y) << "the last button runs into the banner";
    const auto* offered = state.Find("NextCaption");
    ASSERT_TRUE(offered) << "no caption over the next picture";
    EXPECT_GE(offered->rect.y, state.FindTappable("Like")->rect.Max().y) << "the next picture runs into Like";
    EXPECT_LT(offered->rect.Max().y, next.y) << "the next picture runs into the button";
}

TEST_F(GameTest, TheClockOfATimedPictureKeepsClearOfTheStarsWhichStayWhereTheyAre)
{
    LaunchToMenu();
    const Inject<Field> field;
    const auto open = [this](const char* key) {
        Game().OpenLink(fmt::format("differences://notification?level_id={}", key));
        WaitForLevel();
        Game().Wait(1);
    };
    const auto leave = [this] {
        Tap("Back");
        Game().Wait(1);
        if (State().HasWindow("QuitGameWindow"))
            Tap("Quit");
        WaitForMenu();
    };
    for (const Vec2 size : {Vec2{360, 640}, Vec2{450, 975}, Vec2{720, 960}})
    {
        Game().Resize(size);
        open("p3");
        const Rect plainStars = field->GetNode().Find("Stars")->WorldRect();
        leave();

        open("p9");
        const Rect stars = field->GetNode().Find("Stars")->WorldRect();
        const Rect pill = field->GetNode().Find("Pill")->WorldRect();
        const Rect picture = State().Find("Picture")->rect;
        EXPECT_NEAR(stars.Max().y, plainStars.Max().y, 0.5) << size.x << "x" << size.y;
        EXPECT_GE(stars.y - pill.Max().y, stars.height / 10)
            << "the clock touches the stars at " << size.x << "x" << size.y;
        EXPECT_LE(size.y - pill.y, picture.y) << "the clock covers the picture at " << size.x << "x" << size.y;
        leave();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeJourney, testing::Values(Vec2{450, 975}, Vec2{450, 800}, Vec2{720, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace pelmora::test
