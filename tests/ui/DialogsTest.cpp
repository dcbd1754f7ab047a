/*
 * Opens dialogs on the window stack, taps their buttons and checks which callbacks ran, in what
 * order, and which windows stay open. Note makes callbacks that write into one shared list, so a
 * single comparison covers both order and count. Answer waits for the screen before it taps but
 * not after, which lets a test look at the moment before a window has hidden.
 */
#include "UiTest.h"
#include "engine/canvas/graphics/Label.h"
#include "ui/dialogs/InfoWindow.h"
#include "ui/dialogs/LoadingWindow.h"
#include "ui/dialogs/NotConnectionWindow.h"
#include "ui/dialogs/QuitGameWindow.h"
#include "ui/dialogs/RestartWindow.h"

namespace pelmora::test
{

namespace
{

using testing::ElementsAre;

struct DialogsTest : UiTest
{
    void SetUp() override { StartUi(); }

    void Settle()
    {
        // A failed ASSERT here leaves only this helper, and the test itself goes on.
        ASSERT_TRUE(WaitUntil([this] { return screen->IsInteractable(); }));
    }
    void Answer(std::string_view button)
    {
        Settle();
        Tap(button);
    }
    Callback Note(std::string what)
    {
        return [this, what] { notes.push_back(what); };
    }

    std::vector<std::string> notes;
};

TEST_F(DialogsTest, AMessageLeavesOutEmptyTextsAndReportsOnceItHasHidden)
{
    InfoWindow& window = *stack->OpenWindow<InfoWindow>();
    window.Initialize("daily_locked_window_title", "", "daily_locked_window_btn", Note("closed"));
    Answer("Ok");
    EXPECT_EQ(Find("Title").Get<Label>()->PlainText(), "Nothing here yet");
    EXPECT_FALSE(window.GetNode().Find("Text")->IsActive());
    EXPECT_THAT(notes, ElementsAre());
    // The tap alone reported nothing; the callback may run only once the window has hidden.
    Settle();
    EXPECT_THAT(notes, ElementsAre("closed"));
}

TEST_F(DialogsTest, OnePressClosesOneWindowHoweverOftenItWasInitialised)
{
    stack->OpenWindow<RestartWindow>()->Initialize(Note("restart"));
    // Two askers of one notice, say a video and a link: each hears the player's answer, and only once.
    stack->OpenWindow<NotConnectionWindow>()->Initialize(Note("video continues"), Note("video closed"));
    stack->OpenWindow<NotConnectionWindow>()->Initialize(Note("link continues"), Note("link closed"));
    // Both calls shared one window, so a single press answers both askers and leaves the
    // RestartWindow below.
    Answer("Continue");
    EXPECT_THAT(notes, ElementsAre());
    EXPECT_THAT(stack->OpenedNames(), ElementsAre("RestartWindow"));
    Answer("Restart");
    Settle();
    EXPECT_THAT(notes, ElementsAre("video continues", "link continues", "restart"));

    notes.clear();
    stack->OpenWindow<NotConnectionWindow>()->Initialize(Note("again continues"), Note("again closed"));
    Answer("Close");
    Settle();
    EXPECT_THAT(notes, ElementsAre("again closed")) << "an answered asker is not asked again";
}

TEST_F(DialogsTest, TheDownloadWindowStartsAfreshEvenDuringItsOwnClose)
{
    LoadingWindow& window = *stack->OpenWindow<LoadingWindow>();
    const Label& percent = *window.GetNode().Find("Percent")->Get<Label>();
    // The percentage is cut, not rounded: 45.6 becomes 45.
    window.ChangeValue(0.456f);
    EXPECT_EQ(percent.Text(), "45%");
    stack->CloseLast();

    // The window is still closing from CloseLast. Showing it again must bring it back with the new
    // callback and at 0%.
    stack->GetWindow<LoadingWindow>()->Initialize(Note("gave up"));
    stack->ShowWindow(&window);
    EXPECT_EQ(percent.Text(), "0%");
    Answer("Close");
    EXPECT_THAT(notes, ElementsAre("gave up"));
}

TEST_F(DialogsTest, TheQuitDialogClosesOnlyItselfAndItsCrossContinues)
{
    QuitGameWindow& window = *stack->OpenWindow<QuitGameWindow>();
    window.Initialize(Note("continue"), Note("quit"), Note("hidden"));
    Answer("Close");
    Settle();
    EXPECT_THAT(notes, ElementsAre("continue", "hidden"));

    // Callbacks may be left empty. The one for quitting opens another window, which must stay open
    // when the dialog closes itself.
    window.Initialize({}, [this] { stack->OpenWindow<InfoWindow>(); }, {});
    stack->ShowWindowFast(&window);
    Step();
    Answer("Quit");
    EXPECT_THAT(stack->OpenedNames(), ElementsAre("InfoWindow"));
}

} // namespace

} // namespace pelmora::test
