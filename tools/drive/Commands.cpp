/*
 * Reads commands as text lines and answers with JSON. Each line that is not blank goes through
 * `Execute`: `Parse` takes the arguments and returns a callback, the line is checked for
 * leftovers, and only then does the callback act on the driver or fill the answer. Whatever throws
 * a standard exception on the way becomes an answer with `ok` false and the message, so one bad
 * command does not end the session.
 */
#include "drive/Commands.h"

#include "drive/Driver.h"
#include "drive/GameProbe.h"
#include "engine/DesktopHost.h"
#include "engine/core/Text.h"
#include "engine/io/Json.h"

#include <fmt/format.h>

#include <istream>
#include <ostream>

namespace pelmora::drive
{

// Written by hand beside `Parse`, so a command added or changed there has to be changed here too.
const char* const CommandSummary = R"(Commands, one a line; positions are pixels from the top left:
  wait SECONDS          step frames; before each, work in flight ends, however long it takes, unless it is
                        an answer that has stalled midway for 2 s
  waitfor NAME          step frames until NAME can be tapped, for at most 30 s
  tap X Y | tap NAME    NAME may also be a cell's key
  press ID X Y, move ID X Y, release ID, wheel X Y STEPS, drag X Y X Y
  pause, resume, offline, online, resize WxH
  skip SECONDS          move the wall clock without stepping frames
  link URL, push JSON   an incoming link; a push data message
  shot FILE             write the frame as PNG
  state                 the screen, its windows, labels and controls, and the level
  owned                 coins, hints, finished pictures, unlocks and collections, once they are loaded
  quit)";

namespace
{

constexpr double MaxWaitSeconds = 24 * 3600;
// 100 * 365 * 86400 s, about a hundred years, in either direction.
constexpr double MaxSkipSeconds = 100 * 365 * MaxWaitSeconds;
// Small enough for a float to hold every whole pixel exactly.
constexpr double MaxCoordinate = 1e6;

/// What follows a command's name, read from left to right.
class Arguments
{
public:
    // The text is kept trimmed from here on, so a word starts at its first character and an empty
    // text means that nothing is left.
    explicit Arguments(std::string_view text) : _text(Text::Trim(text)) {}

    std::string Word()
    {
        // Without a blank the word runs to the end of the text; with nothing left it is empty.
        const size_t end = std::min(_text.find_first_of(" \t"), _text.size());
        std::string word = _text.substr(0, end);
        _text = Text::Trim(_text.substr(end));
        return word;
    }

    double Number(double min, double max)
    {
        const std::string word = Word();
        const std::optional<double> number = Text::ParseDouble(word);
        // Written as a negated range so that NaN is refused too: it fails both comparisons, while
        // `< min || > max` would let it through.
        if (!number || !(*number >= min && *number <= max))
            throw std::runtime_error(fmt::format("expected a number from {} to {}, got \"{}\"", min, max, word));
        return *number;
    }

    float Coordinate() { return static_cast<float>(Number(-MaxCoordinate, MaxCoordinate)); }
    int Finger() { return static_cast<int>(Number(0, 1000)); }
    // The braces guarantee that x is read before y; arguments in parentheses would have no fixed
    // order.
    Vec2 Point() { return {Coordinate(), Coordinate()}; }

    bool IsPoint() const
    {
        // Tries on a copy, so the real arguments are still unread. "120 340" is a point and
        // "Accept" is not. In "12 5 x" the first two words make a point, and the x is refused
        // later by `ExpectEnd`.
        Arguments rest = *this;
        return Text::ParseDouble(rest.Word()) && Text::ParseDouble(rest.Word());
    }

    /// Everything that is left, spaces included.
    std::string Rest()
    {
        if (_text.empty())
            throw std::runtime_error("an argument is missing");
        // Empties the text, so that `ExpectEnd` finds nothing left over.
        return std::exchange(_text, {});
    }

    void ExpectEnd() const
    {
        if (!_text.empty())
            throw std::runtime_error(fmt::format("unexpected \"{}\"", _text));
    }

private:
    std::string _text;
};

Json ToJson(const NodeState& node)
{
    const Rect& rect = node.rect;
    // Whole pixels, in the order x, y, width, height, on which the crash tool's player relies when
    // it reads them as integers.
    Json result{{"name", node.name},
                {"rect", {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)}},
                {"text", node.text}};
    // Left out when empty, because readers tell cells from other controls by whether the field is
    // there.
    if (!node.key.empty())
        result["key"] = node.key;
    result["tappable"] = node.tappable;
    return result;
}

Json ToJson(const LevelState& level)
{
    Json zones = Json::array();
    for (const LevelState::Zone& zone : level.zones)
        zones.push_back({{"x", std::lround(zone.center.x)}, {"y", std::lround(zone.center.y)}, {"found", zone.found}});
    return {{"key", level.key}, {"zones", zones}};
}

void Describe(const ScreenState& state, Json& answer)
{
    answer["screen"] = state.screen;
    answer["windows"] = state.windows;
    answer["inputLocked"] = state.inputLocked;
    // Set even when there are no nodes, so a reader can count on the list. The level, in contrast,
    // is absent when none is shown, and readers test for it.
    answer["nodes"] = Json::array();
    for (const NodeState& node : state.nodes)
        answer["nodes"].push_back(ToJson(node));
    if (state.level)
        answer["level"] = ToJson(*state.level);
}

void DescribePossessions(Json& answer)
{
    const std::optional<GameProbe::Possessions> owned = GameProbe::CurrentPossessions();
    // Gives an `ok` of false instead of empty lists, which would look like lost progress. The
    // crash tool's `ReachPlay` keeps stepping the game until this no longer happens.
    if (!owned)
        throw std::runtime_error("the progress is not loaded yet");
    answer["coins"] = owned->coins;
    answer["hints"] = owned->hints;
    answer["finished"] = owned->finished;
    answer["unlockedPictures"] = owned->unlockedPictures;
    answer["unlockedBooks"] = owned->unlockedBooks;
    answer["completedBooks"] = owned->completedBooks;
}

std::optional<platform::Device::PushData> ReadPushData(const std::string& text)
{
    const std::optional<Json> message = json::Parse(text);
    // Valid JSON of another kind, such as a list or a bare number, is refused as well.
    if (!message || !(message->is_object() || message->is_null()))
        throw std::runtime_error("expected a JSON object, or null for a message without data");
    return json::As<platform::Device::PushData>(*message);
}

Vec2 ReadSize(const std::string& text)
{
    const std::optional<Vec2> size = ParseScreenSize(text);
    if (!size)
        throw std::runtime_error("expected a size such as 450x975");
    return *size;
}

/// Reads the whole command before anything is done, so that a malformed one has no effect.
Callback Parse(Driver& driver, const std::string& name, Arguments& args, Json& answer)
{
    // Captures with a value are worked out when the lambda is made, so a bad argument throws here,
    // before anything runs. The driver and the answer are captured by reference, which holds
    // because `Execute` calls the result while both are alive.
    if (name == "wait")
        return [&, seconds = args.Number(0, MaxWaitSeconds)] { driver.Wait(seconds); };
    if (name == "waitfor")
        return [&, node = args.Rest()] { driver.WaitFor(node); };
    // Has to come before the form with a name, which would take "120 340" as a name.
    if (name == "tap" && args.IsPoint())
        return [&, point = args.Point()] { driver.Tap(point); };
    if (name == "tap")
        return [&, node = args.Rest()] { driver.Tap(node); };
    if (name == "press" || name == "move")
    {
        // Read in a statement of its own, since function arguments may be evaluated in any order
        // and the finger stands first in the line.
        const int finger = args.Finger();
        return std::bind_front(name == "press" ? &Driver::Press : &Driver::Move, &driver, finger, args.Point());
    }
    if (name == "release")
        return [&, finger = args.Finger()] { driver.Release(finger); };
    if (name == "wheel")
    {
        // Taken before the capture list, so that the point is read ahead of the steps.
        const Vec2 point = args.Point();
        return [&, point, steps = args.Coordinate()] { driver.Wheel(point, steps); };
    }
    if (name == "drag")
    {
        const Vec2 from = args.Point();
        return [&, from, to = args.Point()] { driver.Drag(from, to); };
    }
    if (name == "pause")
        return [&] { driver.Pause(); };
    if (name == "resume")
        return [&] { driver.Resume(); };
    if (name == "offline" || name == "online")
        return [&, online = name == "online"] { driver.SetOnline(online); };
    if (name == "resize")
        return [&, size = ReadSize(args.Word())] { driver.Resize(size); };
    // May be negative, which moves the wall clock back.
    if (name == "skip")
        return [&, seconds = args.Number(-MaxSkipSeconds, MaxSkipSeconds)] { driver.Skip(seconds); };
    if (name == "link")
        return [&, url = args.Rest()] { driver.OpenLink(url); };
    if (name == "push")
        return [&, data = ReadPushData(args.Rest())] { driver.Push(data); };
    if (name == "shot")
        return [&, file = args.Rest()] { driver.Shot(file); };
    if (name == "state")
        return [&] { Describe(driver.State(), answer); };
    if (name == "owned")
        return [&] { DescribePossessions(answer); };
    // Merely asks for the end: this command is still answered, and `ServeCommands` stops before
    // the next line.
    if (name == "quit")
        return [&] { driver.GetEngine().GetStage().RequestQuit(); };
    throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
}

Json Execute(Driver& driver, std::string_view line)
{
    try
    {
        Arguments args(line);
        Json answer{{"ok", true}};
        const std::string name = args.Word();
        const Callback run = Parse(driver, name, args, answer);
        // Must stand between parsing and running: "pause now" is refused without pausing the game.
        args.ExpectEnd();
        run();
        return answer;
    }
    catch (const std::exception& error)
    {
        // A new object, so fields that a failed command had already filled in are not sent.
        return {{"ok", false}, {"error", error.what()}};
    }
}

} // namespace

void ServeCommands(Driver& driver, std::istream& input, std::ostream& output)
{
    // The quit request is tested first, so that after it the loop does not block waiting for
    // another line.
    for (std::string line; !driver.GetEngine().GetStage().IsQuitRequested() && std::getline(input, line);)
    {
        // A blank line gets no answer, so a caller must not wait for one. `std::endl` flushes,
        // without which a caller reading through a pipe could wait for an answer still in the
        // buffer.
        if (!Text::Trim(line).empty())
            output << json::Write(Execute(driver, line)) << std::endl;
    }
}

} // namespace pelmora::drive
