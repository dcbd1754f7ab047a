/*
 * Runs the built programs as separate processes through the shell and checks exit status and
 * output. Run works in the test's folder and redirects to the files "in", "out" and "err" there;
 * each run overwrites them, so a test reads them before the next. To provoke a refusal, the test
 * process itself holds a data folder open while a program asks for it.
 */
#include "engine/io/Paths.h"
#include "support/TestFiles.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

namespace pelmora::test
{
namespace
{

using testing::HasSubstr;

/// Runs the built programs, without a display, in a folder of their own.
class ProgramsTest : public testing::Test
{
protected:
    // The command begins with the program's name, which is joined to the folder of the programs.
    // The shell splits the rest into arguments, and relative paths in it refer to the test's
    // folder.
    int Run(std::string_view command, std::string_view input = {})
    {
        WriteText(folder / "in", input);
        const std::string line = fmt::format(
            "cd '{}' && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null "
            "timeout 60 '{}'/{} <in >out 2>err",
            folder.Path().string(), Paths::Program().string(), command);
        // If the program outlasts its 60 seconds, the status is 124, which comes from `timeout`.
        return WEXITSTATUS(std::system(line.c_str()));
    }

    TempFolder folder;
};

TEST_F(ProgramsTest, BadInputEndsInAMessageThatNamesIt)
{
    // A plain file where a folder is needed, so "file/data" cannot be made.
    WriteText(folder / "file", "not a folder");
    Paths::OpenData(folder / "taken");

    const std::pair<const char*, const char*> cases[] = {
        {"pelmora --data-dir data --colour", "--colour"},
        {"pelmora --data-dir data --size 9x16", "--size"},
        {"pelmora --data-dir data --server ftp://example.com", "--server"},
        {"pelmora --data-dir data", "display"},
        {"pelmora --data-dir file/data", "file/data"},
        {"pelmora --data-dir taken", "taken"},
        {"pelmora-drive", "--data-dir"},
        {"pelmora-drive --data-dir data --now tomorrow", "--now"},
        {"pelmora-drive --data-dir taken", "taken"},
    };
    for (const auto& [command, subject] : cases)
    {
        // 0 would mean success and 124 a program that hung; the shell reports one that cannot be
        // run, or that a signal ended, with a higher number still. What remains is an orderly
        // refusal.
        EXPECT_THAT(Run(command), testing::AllOf(testing::Gt(0), testing::Lt(124))) << command;
        EXPECT_THAT(ReadText(folder / "err"), HasSubstr(subject)) << command;
    }
    Paths::CloseData();
}

TEST_F(ProgramsTest, WhereThereIsADisplayARefusalIsShownInAMessageBoxToo)
{
    // On a display of its own, the second game's box is the only window. A click on its button lets it exit.
    WriteText(folder / "box.sh", R"(
        ALSOFT_DRIVERS=null "$1" --data-dir taken 2>err &
        game=$!
        # The box may be mapped before it has its final place and size, and a busy machine may draw its button a
        # moment later: find the box again before each click, and click until the game has gone.
        while kill -0 $game 2>/dev/null; do
            if box=$(xwininfo -root -children | grep -m1 '"Pelmora"'); then
                echo "$box"
                read -r width height left top < <(grep -oE '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+' <<<"$box" | head -1 | tr 'x+' '  ')
                xdotool mousemove $((left + width / 2)) $((top + height - 25)) click 1
            fi
            sleep 0.3
        done
        wait $game
    )");
    Paths::OpenData(folder / "taken");
    // The virtual display gives the script a screen without other windows. It clicks 25 pixels
    // above the lower edge, in the middle: a box of 400x150+440+437 is clicked at (640, 562).
    const std::string line = fmt::format(
        "cd '{}' && env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' "
        "bash box.sh '{}/pelmora' >out",
        folder.Path().string(), Paths::Program().string());
    // The script ends by waiting for the game, so this is the game's own status; a box that never
    // closed would give 124.
    EXPECT_EQ(WEXITSTATUS(std::system(line.c_str())), 1);
    // The script prints the line of the window list only when it finds the box, so this shows that
    // the box appeared.
    EXPECT_THAT(ReadText(folder / "out"), HasSubstr("\"Pelmora\""));
    EXPECT_THAT(ReadText(folder / "err"), HasSubstr("taken"));
    Paths::CloseData();
}

TEST_F(ProgramsTest, TheDriverAnswersEachLineAndStopsAtQuitOrTheEndOfInput)
{
    // Two answers for three lines: quit is answered too, and the wait after it is not read.
    EXPECT_EQ(Run("pelmora-drive --data-dir data --offline", "wait 0.1\nquit\nwait 1\n"), 0);
    EXPECT_EQ(ReadText(folder / "out"), "{\"ok\":true}\n{\"ok\":true}\n");
    // The last line needs no line break to be answered, and the end of input is a normal end with
    // status 0.
    EXPECT_EQ(Run("pelmora-drive --data-dir data --offline", "state"), 0);
    EXPECT_THAT(ReadText(folder / "out"), HasSubstr(R"("screen":"Splash")"));
}

} // namespace
} // namespace pelmora::test
