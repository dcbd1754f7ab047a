/*
 * Drives a window stack through time and checks what is left on screen: which windows are open,
 * how they sort against the shared shadow, which hooks ran and whether input is locked. The window
 * types differ in their animation base and in a few flags, and they log their hooks so that a test
 * can compare the order. StartUi runs in SetUp, before a test body touches the stack. Five tests
 * pin down single rules, and the last one makes random calls and checks general rules once the
 * animations have settled.
 */
#include "UiTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/input/Button.h"
#include "engine/core/Random.h"
#include "services/ads/AdsManager.h"
#include "ui/windows/BaseWindowAnimatedAlpha.h"
#include "ui/windows/BaseWindowAnimatedPos.h"
#include "ui/windows/BaseWindowAnimatedPosAlpha.h"
#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"
#include "ui/windows/WindowShadow.h"

namespace pelmora::test
{

namespace
{

using testing::ElementsAre;

// Wraps a window base so that its show and hide hooks append to one list. The list is never
// cleared here, so a window that is reopened goes on adding to its earlier entries.
template <class Base>
struct Recording : Base
{
    void Build() override {}
    void OnStartShow() override { hooks.push_back("start show"); }
    void OnShowed() override { hooks.push_back("showed"); }
    void OnStartHide() override { hooks.push_back("start hide"); }
    void OnHidden() override { hooks.push_back("hidden"); }

    std::vector<std::string> hooks;
};

struct PopIn : Recording<BaseWindowAnimatedScaleAlpha>
{};

struct SlideFade : Recording<BaseWindowAnimatedPosAlpha>
{};

struct Staying : Recording<BaseWindowAnimatedPos>
{
    // The flag acts on the window that gets covered: the shadow test expects a Staying window to
    // remain in view under later ones, while a PopIn, which leaves the flag alone, is deactivated
    // beneath its successor.
    Staying() { HidePrevious = false; }
};

struct FullSlide : Recording<BaseWindowAnimatedPos>
{
    FullSlide()
    {
        FullBackground = true;
        UseShadow = BannerEnabled = false;
    }
};

struct FullFade : Recording<BaseWindowAnimatedAlpha>
{
    FullFade() { FullBackground = true; }
};

struct FullPlain : Recording<BaseWindow>
{
    FullPlain() { FullBackground = true; }
};

struct Disposable : PopIn
{
    Disposable() { IsDestroyAfterClose = true; }
};

struct WindowsManagerTest : UiTest
{
    void SetUp() override { StartUi(); }

    Node& Shadow() { return *stack->GetNode().Find("Shadow"); }
    float ShadowAlpha() { return Shadow().Get<Graphic>()->Alpha(); }
    bool CanvasesOn() { return stack->GetNode().Get<Canvas>()->IsEnabled() && Shadow().Get<Canvas>()->IsEnabled(); }

    // True only for a window at rest: active, canvas enabled, fully opaque, and its content back
    // at the origin and at scale one. A window caught in mid-animation fails on at least the value
    // that is being animated.
    static bool IsInView(const BaseWindow& window)
    {
        const Node& node = window.GetNode();
        return node.IsActive() && node.Get<Canvas>()->IsEnabled() && node.Get<CanvasGroup>()->Alpha() == 1 &&
               window.Content().Position() == Vec2{} && window.Content().Scale() == Vec2{1, 1};
    }
};

TEST_F(WindowsManagerTest, AWindowIsOpenFromTheCallAndInputIsLockedWhileItMoves)
{
    PopIn& window = *stack->OpenWindow<PopIn>();
    EXPECT_EQ(stack->OpenWindow<PopIn>(), &window);
    EXPECT_THAT(stack->OpenedNames(), ElementsAre("PopIn"));
    EXPECT_TRUE(stack->IsOpened<BaseWindowAnimatedScaleAlpha>());
    // At 0.3 seconds the content is larger than its final size, so the scale overshoots to about
    // 1.1 before it settles at 1. The further 0.25 seconds bring the total to 0.55, by which time
    // the opening is over.
    Wait(0.3);
    EXPECT_FALSE(screen->IsInteractable());
    EXPECT_NEAR(window.Content().Scale().x, 1.1, 0.01);
    Wait(0.25);
    EXPECT_TRUE(screen->IsInteractable() && IsInView(window));

    // The window counts as closed from the call on, before any time passes. The completion handler
    // writes into the same list as the hooks, which proves that it runs after OnHidden.
    stack->CloseLast().OnComplete([&] { window.hooks.push_back("chained"); });
    EXPECT_FALSE(stack->IsOpenedAny());
    Wait(0.55);
    EXPECT_THAT(window.hooks, ElementsAre("start show", "showed", "start hide", "hidden", "chained"));
    EXPECT_FALSE(CanvasesOn());
}

TEST_F(WindowsManagerTest, TheShadowLiesJustBeneathTheTopWindowAndBlocksTaps)
{
    int taps = 0;
    Root().AddChild<Button>("Beneath").OnClick.Subscribe(nullptr, [&] { ++taps; });
    const Staying* bottom = stack->OpenWindow<Staying>();
    const PopIn* middle = stack->OpenWindow<PopIn>();
    const SlideFade* top = stack->OpenWindow<SlideFade>();
    Wait(1);
    // The three windows take the odd orders 11, 13 and 15, and the shadow sits one below the top
    // window, at 14, so it covers the middle window as well as the button.
    EXPECT_THAT((std::vector{bottom->SortingOrder(), middle->SortingOrder(), Shadow().Get<Canvas>()->SortingOrder(),
                             top->SortingOrder()}),
                ElementsAre(11, 13, 14, 15));
    EXPECT_TRUE(IsInView(*bottom));
    EXPECT_FALSE(middle->GetNode().IsActive());
    Tap("Beneath");
    EXPECT_EQ(taps, 0);

    stack->CloseAll(false);
    EXPECT_TRUE(WaitUntil([&] { return screen->IsInteractable(); }));
    Tap("Beneath");
    EXPECT_EQ(taps, 1);
}

TEST_F(WindowsManagerTest, FetchingAWindowFinishesItsCloseAndOnlyUncachedOnesAreDestroyed)
{
    const Ref<PopIn> kept = stack->OpenWindow<PopIn>();
    stack->CloseLast();
    // No time passes in this part of the test, yet all four hooks are expected: closing completes
    // the unfinished opening, and fetching the window completes the close.
    stack->GetWindow<PopIn>();
    EXPECT_THAT(kept->hooks, ElementsAre("start show", "showed", "start hide", "hidden"));

    const Ref<Disposable> first = stack->OpenWindow<Disposable>();
    stack->CloseLastFast();
    const Ref<Disposable> second = stack->OpenWindow<Disposable>();
    Wait(1);
    EXPECT_TRUE(kept && !first && second);
}

TEST_F(WindowsManagerTest, AWindowThatClosesItselfAsItShowsTakesNoOtherWithIt)
{
    stack->OpenWindow<Staying>();
    stack->OpenWindow<PopIn>()->OnShowedCallback.Subscribe(nullptr, [&] { stack->CloseLast(); });
    // Nested case: this call ends the opening of PopIn, whose callback then closes PopIn itself.
    // The outer call must notice that its window is already gone, or it would close Staying too.
    stack->CloseLast();
    Wait(2);
    EXPECT_THAT(stack->OpenedNames(), ElementsAre("Staying"));
}

TEST_F(WindowsManagerTest, AStackThatEndsInMidAnimationGivesInputBack)
{
    stack->OpenWindow<PopIn>();
    stack->GetNode().Destroy();
    Step(2);
    EXPECT_TRUE(screen->IsInteractable());
}

TEST_F(WindowsManagerTest, AnyRunOfCallsEndsWithTheTopWindowInViewAndInputUnlocked)
{
    const std::vector<BaseWindow*> windows{stack->GetWindow<PopIn>(),    stack->GetWindow<SlideFade>(),
                                           stack->GetWindow<Staying>(),  stack->GetWindow<FullSlide>(),
                                           stack->GetWindow<FullFade>(), stack->GetWindow<FullPlain>()};
    // The fixed seed makes a failing sequence repeatable.
    Random random(7);
    std::string calls;
    const Callback act = [&] {
        const int call = random.Range(0, 12);
        BaseWindow* window = random.Pick(windows);
        calls += fmt::format("{}:{} ", call, window->GetNode().Name());
        switch (call)
        {
        case 0:
            stack->ShowWindowFast(window);
            break;
        case 1:
            stack->CloseLastFast();
            break;
        case 2:
            stack->CloseAll(random.Chance(0.5f));
            break;
        case 3:
            stack->CloseAllFast();
            break;
        case 4:
            stack->CloseLastAndOpenNext(window);
            break;
        case 5:
            stack->Close(*window);
            break;
        case 6:
        case 7:
            stack->CloseLast();
            break;
        default:
            // Values from 8 up all show a window, and just 8 passes true as the second argument.
            // Showing is thus drawn more often than any single way of closing, which keeps the
            // stack from being empty most of the time.
            stack->ShowWindow(window, call == 8);
        }
    };
    // Callers also open and close windows from the callbacks of others.
    const Callback sometimesAct = [&] {
        // An action can fire callbacks that act again, so calls nest. The low chance keeps the
        // nesting short, and the brackets in the log show which calls were made inside others.
        if (random.Chance(0.1f))
        {
            calls += "( ";
            act();
            calls += ") ";
        }
    };
    for (BaseWindow* window : windows)
    {
        window->OnShowedCallback.Subscribe(nullptr, sometimesAct);
        window->OnHidedCallback.Subscribe(nullptr, sometimesAct);
    }

    for (int run = 0; run < 2000; ++run)
    {
        // The stack is not reset between runs, so the log starts with the names still open.
        // Without them the listed calls would not explain a failure.
        calls = testing::PrintToString(stack->OpenedNames());
        for (int i = 0; i < 8; ++i)
        {
            act();
            // Zero is listed twice to favour calls that follow one another with no frame between
            // them.
            const int frames = random.Pick(std::array{0, 0, 1, 10, 35});
            calls += fmt::format("+{} ", frames);
            Step(frames);
        }
        ASSERT_TRUE(WaitUntil([&] { return screen->IsInteractable(); })) << calls;
        SCOPED_TRACE(calls);

        const BaseWindow* top = stack->Top();
        ASSERT_EQ(CanvasesOn(), top != nullptr);
        ASSERT_TRUE(!top || IsInView(*top));
        if (top && !top->FullBackground)
        {
            ASSERT_FLOAT_EQ(ShadowAlpha(), WindowShadow::SHADOW_ALPHA);
        }
        if (!top || top->FullBackground)
        {
            ASSERT_EQ(AdsManager::IsBannerActive(), !top || top->BannerEnabled);
        }
        // Checked in one direction only, since an open window may rightly be inactive when another
        // one covers it.
        for (const BaseWindow* window : windows)
        {
            const bool open = std::ranges::count(stack->OpenedNames(), window->GetNode().Name()) > 0;
            ASSERT_TRUE(open || !window->GetNode().IsActive()) << window->GetNode().Name();
        }
    }
}

} // namespace

} // namespace pelmora::test
