/*
 * Checks the driver through its text commands, as another program would use it. Each test gets a
 * new driver on a small scene; Send passes it one command and parses the JSON answer, and the
 * tests compare that answer with the engine's own clock, events and files.
 */
#include "drive/Driver.h"

#include "drive/Commands.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/input/Button.h"
#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/io/Json.h"
#include "engine/render/Codecs.h"
#include "support/TestFiles.h"

#include <gmock/gmock.h>

#include <sstream>

namespace pelmora::test
{
namespace
{

/// Drives a scene with one button, which covers itself with a veil when it is clicked.
class DriverTest : public testing::Test
{
protected:
    static void BuildScene()
    {
        Node& root = Stage::Current().PersistentScene().Root().AddChild<Canvas>("Canvas").GetNode();
        // The offset counts upwards, so -50 puts the node 50 below the top edge, and the state
        // reports its rect as [30,50,200,80].
        Node& accept = root.AddChild("Accept").Place(Anchor::TopLeft, {200, 80}, {30, -50});
        accept.AddChild<Label>("Caption", "Sure");
        // The veil becomes a later sibling of the button and so takes the taps meant for it.
        accept.Add<Button>().OnClick.Subscribe(&root, [&root] { root.AddChild<HitArea>("Veil"); });
        // Lies far outside the screen, so the state must leave it out.
        root.AddChild<Label>("OffScreen", "Unseen").GetNode().SetY(5000);
    }

    Json Send(const std::string& command)
    {
        std::istringstream input(command);
        std::ostringstream output;
        drive::ServeCommands(driver, input, output);
        // The whole output has to parse as one JSON value, so send a single command at a time.
        return Json::parse(output.str());
    }

    // Declared before the driver, so that the folder is removed only after the driver has ended.
    TempFolder folder;
    drive::Driver driver{{.launch = {.dataDir = folder / "data"}, .now = DateTime(2026, 3, 11), .start = BuildScene}};
};

TEST_F(DriverTest, StateListsWhatIsVisibleAndOnlyWhatATapWouldReachIsTappable)
{
    EXPECT_EQ(Send("state")["nodes"], Json::parse(R"([
        {"name":"Accept", "rect":[30,50,200,80], "text":"Sure", "tappable":true},
        {"name":"Caption", "rect":[30,50,200,80], "text":"Sure", "tappable":false}])"));

    // Points count from the top like the rects, where the button spans 50 to 130, so this tap
    // misses it. It is still answered with ok, and the button stays free for the next command.
    // That one brings up the veil, after which the button can no longer be tapped.
    EXPECT_EQ(Send("tap 130 885")["ok"], true);
    EXPECT_EQ(Send("tap Accept")["ok"], true);
    EXPECT_EQ(Send("state")["nodes"][0]["tappable"], false);
    EXPECT_EQ(Send("tap Accept")["ok"], false);
}

TEST_F(DriverTest, TimeLinksAndPushesReachTheGame)
{
    const DateTime start = Clock::UtcNow();
    Send("wait 1.5");
    Send("skip 3600");
    // Only the wait runs frames, 1.5 s at 60 a second; the skip moves the clock alone. The clock
    // shows both: 1.5 + 3600.
    EXPECT_EQ(Time::Frame(), 90);
    EXPECT_NEAR((Clock::UtcNow() - start).TotalSeconds(), 3601.5, 0.01);

    std::string received;
    auto& device = platform::Use<platform::Device>();
    device.OnLinkActivated.Subscribe(nullptr, [&](const std::string& link) { received += link; });
    device.OnPushMessage.Subscribe(nullptr, [&](const auto& data) { received += data->GetOr("key"); });
    Send("link differences://page?id=p1");
    Send(R"(push {"key": " and more"})");
    EXPECT_EQ(received, "differences://page?id=p1 and more");
}

TEST_F(DriverTest, AShotIsAPictureOfTheWindowsSize)
{
    Send("resize 300x400");
    // The file name has a space in it, so the command must take the rest of the line as the path.
    ASSERT_EQ(Send("shot " + (folder / "a shot.png").string())["ok"], true);
    const auto header = Codecs::Probe(ReadBytes(folder / "a shot.png"));
    ASSERT_TRUE(header);
    EXPECT_EQ(std::pair(header->width, header->height), std::pair(300, 400));
}

TEST_F(DriverTest, ABadCommandIsAnsweredWithAReasonAndHasNoEffect)
{
    // Covers unknown commands, missing, surplus and out-of-range arguments, and a byte that is not
    // valid UTF-8, for which the answer must still be valid JSON.
    for (const char* command : {"dance", "wait", "wait -1", "wait nan", "wait 1e30", "wait 1 2", "tap", "tap Nobody",
                                "press 0 12", "push [1", "resize 0x0", "shot /no/such/folder.png", "quit now", "\xff"})
    {
        const Json answer = Send(command);
        EXPECT_EQ(answer["ok"], false) << command;
        EXPECT_NE(answer["error"], "") << command;
    }
    // No frame has run, so not even "wait 1 2" was carried out in part.
    EXPECT_EQ(Time::Frame(), 0);
}

} // namespace
} // namespace pelmora::test
