#include "pictures/Puzzle.h"

#include "drawing/Emoji.h"

#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <semaphore>
#include <stdexcept>
#include <thread>

namespace pelmora::sample
{
namespace
{

// The smaller sizes that the game draws markers in.
constexpr double MarkerRadii[] = {Spare::LeastRadius, 67.5, 75, 82.5, 85, 90, 95, 105};
// A phone shows this much until the player pans.
constexpr Area PhoneView = {150, 0, 1275, PictureHeight};
constexpr int VisibleContrast = 10;
constexpr int ClearContrast = 56;
constexpr double MostHidden = 0.12;
constexpr double LeastShareOfProp = 0.2;
constexpr double SmallestProp = 46;
/// The turns that a picture takes changes from before it lets its markers come closer: its own, and the farthest.
constexpr int NearRanks = 2;
/// Each picture within so many of another of its place settles in another round.
constexpr int Rounds = ChangeTurns;
/// The fewest kinds of change in a picture.
constexpr size_t LeastKinds = 3;
/// How many times a picture starts over with other changes before it gives up on keeping clear of its neighbours.
constexpr int Attempts = 4;

/// What is asked of the differences at one difficulty.
struct Rules
{
    std::vector<Change> changes;
    /// How many pixels a change must clearly alter.
    int leastPixels;
    /// The distance wanted between markers; it is given up when a picture has no room.
    double spacing;
    double margin = 4;
};

Rules RulesFor(Difficulty difficulty, Random& dice)
{
    using enum Change;
    const auto either = [&](Change first, Change second) { return dice.Chance(0.5) ? first : second; };
    switch (difficulty)
    {
    case Difficulty::Tutorial:
        return {{Missing, Swapped, Missing, Swapped, Missing}, 2400, 110, 50};
    case Difficulty::Easy:
        return {{Backdrop, Missing, Swapped, Recoloured, either(Missing, Swapped)}, 1500, 110};
    case Difficulty::Normal:
        return {{Backdrop, Missing, Swapped, either(Recoloured, Backdrop), either(Mirrored, Resized)}, 800, 100};
    case Difficulty::Hard:
        break;
    }
    return {{Backdrop, Backdrop, either(Backdrop, Mirrored), Missing, Missing, Swapped, Swapped, Recoloured, Mirrored,
             Resized},
            650,
            30};
}

Area Joined(const Area& first, const Area& second)
{
    return {std::min(first.left, second.left), std::min(first.top, second.top), std::max(first.right, second.right),
            std::max(first.bottom, second.bottom)};
}

Area OnWholePixels(const Area& area)
{
    return {std::max(0.0, std::floor(area.left)), std::max(0.0, std::floor(area.top)),
            std::min(PictureWidth, std::ceil(area.right)), std::min(PictureHeight, std::ceil(area.bottom))};
}

/// Whether mirroring changes a sprite's outline much. If not, it would only look a little redrawn.
bool IsLopsided(const Raster& sprite)
{
    int solid = 0, unmatched = 0;
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x)
            if (sprite.At(x, y) >> 31)
            {
                ++solid;
                unmatched += !(sprite.At(sprite.width - 1 - x, y) >> 31);
            }
    return unmatched > solid / 4;
}

/// What a picture takes from its own turn when it is drawn with no regard for its neighbours.
struct OwnTurn
{
    ChangesMade made;
    /// Whether that was all it needed.
    bool enough = false;
};

const OwnTurn& OwnTurnOf(const Recipe& recipe);

/// Pictures that make their changes side by side would each take the one that the other is taking. So of two
/// neighbours, one settles what it makes first, and the other keeps clear of it, in rounds: all pictures of a round
/// lie further apart than any neighbours, and each depends only on rounds before its own, so that a picture still
/// depends on its key alone. A picture that its own turn leaves short does not settle even that until it knows what
/// the neighbours of earlier rounds make; one that needs nothing more keeps what its own turn gave it.
int RoundOf(int visit)
{
    return (visit % Rounds + Rounds) % Rounds;
}

/// What the neighbours of a picture make, so far as it can know: before it in their list and after it, and what
/// those of later rounds that have yet to settle take from their own turns now, which they will give up for it.
struct Nearby
{
    ChangesMade before, after, yielding;
};

Nearby WhatNeighboursMake(int visit, const std::vector<Recipe>& neighbours)
{
    struct Theirs
    {
        const ChangesMade* made;
        bool settled;
    };
    // Side by side, since a level is often asked for alone.
    std::vector<std::future<Theirs>> known;
    for (const Recipe& neighbour : neighbours)
        known.push_back(std::async(std::launch::async, [&neighbour, visit]() -> Theirs {
            if (RoundOf(neighbour.visit) < RoundOf(visit))
                return {&ChangesMadeBy(neighbour), true};
            const OwnTurn& own = OwnTurnOf(neighbour);
            return {&own.made, own.enough};
        }));
    Nearby nearby;
    for (size_t i = 0; i < neighbours.size(); ++i)
    {
        const auto [made, settled] = known[i].get();
        (!settled                      ? nearby.yielding
         : neighbours[i].visit < visit ? nearby.before
                                       : nearby.after)
            .insert(made->begin(), made->end());
    }
    return nearby;
}

/// Drawing a picture takes much memory, so no more are drawn at once than the machine can work on.
class DrawingSlot
{
public:
    DrawingSlot() { Slots().acquire(); }
    ~DrawingSlot() { Slots().release(); }
    DrawingSlot(const DrawingSlot&) = delete;
    DrawingSlot& operator=(const DrawingSlot&) = delete;

private:
    static std::counting_semaphore<>& Slots()
    {
        static std::counting_semaphore<> slots(std::max<std::ptrdiff_t>(1, std::thread::hardware_concurrency()));
        return slots;
    }
};

/// How freely a picture may make what its neighbours make.
enum class Following
{
    Nobody,
    /// What a neighbour of a later round will give up for it.
    Yielding,
    /// It may come back to a change made shortly before it, which a player has seen, sooner than make one that a
    /// picture shortly after it will make.
    Earlier,
    Anybody,
};

/// The changes chosen first left no room for the rest.
struct NoRoom
{};

/// Makes the second picture out of the first, one change after another.
class PuzzleMaker
{
public:
    PuzzleMaker(const Recipe& recipe, const Nearby& nearby, const Picture& picture, int attempt)
        : _recipe(recipe), _nearby(nearby), _picture(picture),
          _dice(recipe.seed + "/changes" + std::string(attempt, '+')), _rules(RulesFor(recipe.difficulty, _dice)),
          _lastAttempt(attempt == Attempts - 1)
    {
        const std::array<int, ChangeTurns> turns = TurnsInOrder(recipe.visit);
        for (int rank = 0; rank < ChangeTurns; ++rank)
            _rankOfTurn[turns[rank]] = rank;
        _puzzle.first = _picture.Finished();
        _puzzle.second = _puzzle.first;
    }

    Puzzle Make() &&
    {
        TakeOwnTurn();
        // Then, less and less particular, from further down the order of turns.
        while (Wanting() > 0)
        {
            if (!Relax())
                throw NoRoom();
            FillUp();
        }
        ListSpares();
        // Hints go by this order, and should not always begin with the same kind.
        if (_recipe.difficulty != Difficulty::Tutorial)
            _dice.Shuffle(_puzzle.differences);
        return std::move(_puzzle);
    }

    /// What the picture takes from its own turn, which its neighbours keep clear of.
    OwnTurn TakeOwnTurnAlone() &&
    {
        TakeOwnTurn();
        OwnTurn own = {.enough = Wanting() == 0};
        for (const Difference& difference : _puzzle.differences)
            own.made.emplace(difference.object, difference.change);
        return own;
    }

private:
    /// The changes asked for, from the picture's own turn, and other kinds from it where those fail.
    void TakeOwnTurn()
    {
        const size_t details = std::ranges::count(_rules.changes, Change::Backdrop);
        _detailsMissed = details - ChangeDetails(details);
        for (Change change : _rules.changes)
            if (change != Change::Backdrop && !ChangeAnyProp(change))
                _missed.push_back(change);
        FillUp();
    }

    void FillUp()
    {
        while (Wanting() > 0 &&
               std::ranges::any_of(FewestFirst(), [&](Change change) { return ChangeAnyProp(change); }))
            ;
    }

    /// Gives up a little of what is wanted of the changes, the least noticeable first: answers false when nothing
    /// is left to give up.
    bool Relax()
    {
        const auto retryMissed = [&] {
            _detailsMissed -= ChangeDetails(std::min(_detailsMissed, Wanting()));
            std::erase_if(_missed, [&](Change change) { return Wanting() > 0 && ChangeAnyProp(change); });
            return true;
        };
        // Changes of another turn that the neighbours did not make.
        if (_mostRank < NearRanks - 1)
        {
            ++_mostRank;
            return retryMissed();
        }
        if (_rules.spacing > 0)
        {
            _rules.spacing = std::max(0.0, _rules.spacing - 30);
            return true;
        }
        if (ChangeDetails(Wanting()) > 0)
            return true;
        // A second change of the same kind of thing, such as a second duck among several, before turns whose own
        // pictures are nearer.
        if (!std::exchange(_mayRepeatObjects, true))
            return true;
        if (_mostRank < ChangeTurns - 1)
        {
            ++_mostRank;
            return retryMissed();
        }
        // At last what a neighbour makes too: what one of a later round will give up for it, then what one before
        // it makes, and only once other arrangements of the changes have been tried, since that would just move the
        // repeat to the picture after, what one after it makes.
        if (_following == Following::Earlier && !_lastAttempt)
            return false;
        if (_following != Following::Anybody)
        {
            _following = Following(int(_following) + 1);
            return retryMissed();
        }
        return !std::exchange(_fewKinds, true);
    }

    /// Whether a neighbour makes the change, so far as the picture now keeps clear of them.
    bool MadeNearby(const std::string& object, Change change) const
    {
        const std::pair<std::string, Change> made = {object, change};
        return (_following < Following::Yielding && _nearby.yielding.contains(made)) ||
               (_following < Following::Earlier && _nearby.before.contains(made)) ||
               (_following < Following::Anybody && _nearby.after.contains(made));
    }

    size_t Wanting() const { return _rules.changes.size() - _puzzle.differences.size(); }

    /// The kinds of change to fill up with, those made least often so far first. While a picture has too few kinds
    /// for the changes left, only new ones.
    std::vector<Change> FewestFirst() const
    {
        std::vector<Change> kinds = {Change::Missing, Change::Swapped, Change::Resized, Change::Recoloured,
                                     Change::Mirrored};
        const auto made = [&](Change kind) {
            return std::ranges::count(_puzzle.differences, kind, &Difference::change);
        };
        std::set<Change> distinct;
        for (const Difference& difference : _puzzle.differences)
            distinct.insert(difference.change);
        if (!_fewKinds && distinct.size() + Wanting() <= LeastKinds)
            std::erase_if(kinds, [&](Change kind) { return distinct.contains(kind); });
        std::ranges::stable_sort(kinds, {}, made);
        return kinds;
    }

    std::vector<size_t> InRandomOrder(size_t count)
    {
        std::vector<size_t> order(count);
        for (size_t i = 0; i < count; ++i)
            order[i] = i;
        _dice.Shuffle(order);
        return order;
    }

    /// How far down this picture's order of turns a change's turn comes.
    int RankOf(std::string_view object, Change change) const
    {
        return _rankOfTurn[TurnOfChange(_recipe.place, object, change)];
    }

    /// The candidates that may be taken now, those of the picture's own turn first, each turn in a random order.
    template <class NameOf>
    std::vector<size_t> ByRank(size_t count, Change change, NameOf nameOf)
    {
        std::vector<size_t> order = InRandomOrder(count);
        const auto rank = [&](size_t index) { return RankOf(nameOf(index), change); };
        std::erase_if(order, [&](size_t index) {
            return rank(index) > _mostRank || MadeNearby(std::string(nameOf(index)), change);
        });
        std::ranges::stable_sort(order, {}, rank);
        return order;
    }

    /// Notes the changes of the kinds made that were never tried and pass what can be told without trying them.
    void ListSpares()
    {
        std::set<Change> kinds;
        for (const Difference& difference : _puzzle.differences)
            kinds.insert(difference.change);
        // A spare would take the place of one of the changes made, so it needs no room from them here.
        const std::vector<Difference> made = std::exchange(_puzzle.differences, {});
        const auto untried = [&](const std::string& object, Change change) {
            return !_tried.contains({object, change}) && !_changedObjects.contains(object);
        };
        for (const Detail& detail : _picture.details)
            if (kinds.contains(Change::Backdrop) && untried(detail.what, Change::Backdrop) &&
                detail.area.Width() >= 36 && detail.area.Width() <= 200 &&
                HasRoomFor(detail.area.Centre(), MarkerRadii[0]) && !IsHidden(detail.area, 0))
                _puzzle.spares.push_back({detail.what, Change::Backdrop, detail.area.Centre()});
        for (size_t index = 0; index < _picture.props.size(); ++index)
        {
            const Prop& prop = _picture.props[index];
            if (prop.size < SmallestProp || !HasRoomFor(prop.Body().Centre(), MarkerRadii[0]) ||
                IsHidden(prop.Body(), index + 1))
                continue;
            for (Change change : kinds)
                if (change != Change::Backdrop && untried(prop.role.glyph, change) && Suits(prop, change))
                    _puzzle.spares.push_back({prop.role.glyph, change, prop.Body().Centre()});
        }
        _puzzle.differences = std::move(made);
    }

    /// Whether a kind of change could be made to the prop at all, wherever it stands.
    static bool Suits(const Prop& prop, Change change)
    {
        switch (change)
        {
        case Change::Swapped:
            return std::ranges::any_of(*prop.peers, [&](const Role& peer) {
                return peer.glyph != prop.role.glyph && std::abs(peer.size / prop.role.size - 1) < 0.25;
            });
        case Change::Recoloured:
            return prop.role.comesInColours;
        case Change::Mirrored:
            return IsLopsided(Emoji(prop.role.glyph));
        default:
            return true;
        }
    }

    /// Answers how many it changed. Setting the place up again is costly, so it is done once, with more details
    /// changed than are needed.
    size_t ChangeDetails(size_t wanted)
    {
        if (wanted == 0)
            return 0;
        std::set<size_t> chosen;
        std::vector<std::pair<Area, size_t>> windows;
        const auto nameOf = [&](size_t index) -> std::string_view { return _picture.details[index].what; };
        // Only so many are tried at once, so those that were tried before and failed come last.
        std::vector<size_t> order = ByRank(_picture.details.size(), Change::Backdrop, nameOf);
        std::ranges::stable_partition(order, [&](size_t index) {
            return !_tried.contains({_picture.details[index].what, Change::Backdrop});
        });
        for (size_t index : order)
        {
            const Detail& detail = _picture.details[index];
            const Area window = detail.area.Grown(12);
            const auto touches = [&](const auto& other) { return window.CoveredBy(other.first) > 0; };
            if (chosen.size() < wanted + 4 && detail.area.Width() >= 36 && detail.area.Width() <= 200 &&
                !_changedObjects.contains(detail.what) && HasRoomFor(detail.area.Centre(), MarkerRadii[0]) &&
                std::ranges::none_of(windows, touches) && !IsHidden(detail.area, 0))
            {
                chosen.insert(index);
                windows.emplace_back(OnWholePixels(window), index);
                _tried.insert({detail.what, Change::Backdrop});
            }
        }
        if (chosen.empty())
            return 0;

        std::vector<Area> areas;
        for (const auto& [window, index] : windows)
            areas.push_back(window);
        const Picture changed(_recipe, PictureWidth, PictureHeight, {}, chosen, areas);
        size_t made = 0;
        for (const auto& [window, index] : windows)
        {
            const std::string& what = _picture.details[index].what;
            if (made < wanted && !_changedObjects.contains(what) &&
                Try(Change::Backdrop, what, window, Paint(window, changed.backdrop, _picture.props)))
            {
                _changedObjects.insert(what);
                ++made;
            }
        }
        return made;
    }

    bool ChangeAnyProp(Change change)
    {
        const auto nameOf = [&](size_t index) -> std::string_view { return _picture.props[index].role.glyph; };
        for (size_t index : ByRank(_picture.props.size(), change, nameOf))
        {
            const Prop& prop = _picture.props[index];
            if (prop.size < SmallestProp || (!_mayRepeatObjects && _changedObjects.contains(prop.role.glyph)) ||
                !HasRoomFor(prop.Body().Centre(), MarkerRadii[0]) || IsHidden(prop.Body(), index + 1))
                continue;

            _tried.insert({prop.role.glyph, change});
            std::vector<Prop> props = _picture.props;
            if (change == Change::Missing)
                props.erase(props.begin() + index);
            else if (!Alter(props[index], change) || IsCrowded(props[index], index))
                continue;

            const Area reach = change == Change::Missing ? prop.Reach() : Joined(prop.Reach(), props[index].Reach());

            const Area window = OnWholePixels(reach);
            if (Try(change, prop.role.glyph, window, Paint(window, _picture.backdrop, props),
                    LeastShareOfProp * prop.Body().Width() * prop.Body().Height()))
            {
                _changedObjects.insert(prop.role.glyph);
                return true;
            }
        }
        return false;
    }

    bool Alter(Prop& prop, Change change)
    {
        switch (change)
        {
        case Change::Swapped:
            for (size_t index : InRandomOrder(prop.peers->size()))
            {
                const Role& peer = (*prop.peers)[index];
                if (peer.glyph != prop.role.glyph && std::abs(peer.size / prop.role.size - 1) < 0.25)
                {
                    prop.role = peer;
                    prop.hueShift = 0;
                    return true;
                }
            }
            return false;
        case Change::Recoloured:
            prop.hueShift += _dice.OneOf({140.0, 180.0, 220.0});
            return prop.role.comesInColours;
        case Change::Mirrored:
            prop.mirrored = !prop.mirrored;
            return IsLopsided(Emoji(prop.role.glyph));
        default:
            prop.size *= prop.size > (prop.pose == Pose::Flying ? 85 : 64) ? 0.62 : 1.5;
            return true;
        }
    }

    /// Whether the props from `firstInFront` on cover much of an area.
    bool IsHidden(const Area& area, size_t firstInFront) const
    {
        double hidden = 0;
        for (size_t i = firstInFront; i < _picture.props.size(); ++i)
            hidden += area.CoveredBy(_picture.props[i].Body());
        return hidden > MostHidden;
    }

    /// Whether an altered prop would sink behind its neighbours or bury one of them.
    bool IsCrowded(const Prop& altered, size_t index) const
    {
        const Area body = altered.Body();
        return IsHidden(body, index + 1) ||
               std::any_of(_picture.props.begin(), _picture.props.begin() + index,
                           [&](const Prop& behind) { return behind.Body().CoveredBy(body) > 2 * MostHidden; });
    }

    bool HasRoomFor(Point centre, double radius) const
    {
        return Area::Around(centre, radius + _rules.margin).CoveredBy(PhoneView) > 0.9999 &&
               std::ranges::all_of(_puzzle.differences, [&](const Difference& other) {
                   return (other.centre - centre).Length() > radius + other.radius + _rules.spacing + 2;
               });
    }

    Raster Paint(const Area& window, const Raster& backdrop, const std::vector<Prop>& props) const
    {
        Raster patch = backdrop.Cut(window.left, window.top, window.Width(), window.Height());
        Brush brush(patch, {{window.left, window.top}});
        brush.SetLight(_picture.light);
        for (const Prop& prop : props)
            if (prop.Reach().CoveredBy(window) > 0)
                prop.Paint(brush);
        return patch;
    }

    /// Keeps `patch` as the second picture's look in `window` if that makes a fair difference.
    bool Try(Change change, const std::string& object, const Area& window, const Raster& patch, double leastPixels = 0)
    {
        const Point corner = {window.left, window.top};
        Points altered;
        int clearlyAltered = 0;
        for (int y = 0; y < patch.height; ++y)
            for (int x = 0; x < patch.width; ++x)
            {
                const int contrast = Contrast(patch.At(x, y), _puzzle.first.At(corner.x + x, corner.y + y));
                clearlyAltered += contrast >= ClearContrast;
                if (contrast <= VisibleContrast)
                    continue;
                // A change that runs on beyond the window would be cut off.
                if (x == 0 || y == 0 || x == patch.width - 1 || y == patch.height - 1)
                    return false;
                altered.push_back(corner + Point{x + 0.5, y + 0.5});
            }
        if (clearlyAltered < std::max<double>(_rules.leastPixels, leastPixels))
            return false;

        std::optional<Difference> difference = Encircle(altered, change);
        if (!difference || !HasRoomFor(difference->centre, difference->radius))
            return false;
        difference->object = object;
        difference->rank = RankOf(object, change);
        difference->seen = MeasureChange(_puzzle.first, corner, patch);
        if (!difference->seen.IsPlain())
            return false;

        for (int y = 0; y < patch.height; ++y)
            for (int x = 0; x < patch.width; ++x)
                if ((corner + Point{x + 0.5, y + 0.5} - difference->centre).Length() < difference->radius - 1)
                    _puzzle.second.At(corner.x + x, corner.y + y) = patch.At(x, y);
        _puzzle.differences.push_back(*difference);
        return true;
    }

    /// The smallest marker around the pixels, if any is large enough.
    static std::optional<Difference> Encircle(const Points& pixels, Change change)
    {
        Area bounds = Area::Around(pixels.front(), 0);
        for (Point pixel : pixels)
            bounds = Joined(bounds, Area::Around(pixel, 0));
        const Point centre = {std::round(bounds.Centre().x), std::round(bounds.Centre().y)};

        double farthest = 0;
        for (Point pixel : pixels)
            farthest = std::max(farthest, (pixel - centre).Length());
        for (double radius : MarkerRadii)
            if (radius >= farthest + 3)
                return Difference{centre, radius, change};
        return std::nullopt;
    }

    const Recipe& _recipe;
    const Nearby& _nearby;
    const Picture& _picture;
    Random _dice;
    Rules _rules;
    Puzzle _puzzle;
    std::set<std::string> _changedObjects;
    std::array<int, ChangeTurns> _rankOfTurn;
    /// The farthest down the order of turns that changes may now be taken from.
    int _mostRank = 0;
    /// The changes tried so far, whether they served or not.
    ChangesMade _tried;
    bool _mayRepeatObjects = false;
    Following _following = Following::Nobody;
    bool _lastAttempt;
    /// Whether the picture may do with fewer than `LeastKinds` kinds of change.
    bool _fewKinds = false;
    /// The kinds asked for that the picture could not make yet.
    std::vector<Change> _missed;
    size_t _detailsMissed = 0;
};

/// Keeps what was worked out for each picture as long as the program runs, and works each out once.
template <class Value>
class Known
{
public:
    template <class Work>
    const Value& Get(const std::string& key, Work work)
    {
        return Find(key, [&] { return std::async(std::launch::deferred, std::move(work)).share(); }).get();
    }

    /// The value, if it has been worked out.
    const Value* Ready(const std::string& key)
    {
        const std::lock_guard lock(_mutex);
        const auto known = _values.find(key);
        return known == _values.end() || known->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready
                   ? nullptr
                   : &known->second.get();
    }

    /// Keeps a value that was worked out on the way, unless it is known already.
    void Offer(const std::string& key, Value value)
    {
        Find(key, [&] {
            std::promise<Value> known;
            known.set_value(std::move(value));
            return known.get_future().share();
        });
    }

private:
    template <class Work>
    std::shared_future<Value> Find(const std::string& key, Work work)
    {
        std::shared_future<Value> value;
        {
            const std::lock_guard lock(_mutex);
            auto [known, added] = _values.try_emplace(key);
            if (added)
                known->second = work();
            value = known->second;
        }
        return value;
    }

    std::mutex _mutex;
    std::map<std::string, std::shared_future<Value>> _values;
};

Known<OwnTurn>& OwnTurnsKnown()
{
    static Known<OwnTurn> known;
    return known;
}

const OwnTurn& OwnTurnOf(const Recipe& recipe)
{
    return OwnTurnsKnown().Get(recipe.seed, [recipe] {
        const DrawingSlot slot;
        const Picture picture(recipe, PictureWidth, PictureHeight);
        return PuzzleMaker(recipe, {}, picture, 0).TakeOwnTurnAlone();
    });
}

/// The same, from the picture already drawn, without waiting for another thread that works it out.
OwnTurn OwnTurnIn(const Recipe& recipe, const Picture& picture)
{
    if (const OwnTurn* known = OwnTurnsKnown().Ready(recipe.seed))
        return *known;
    OwnTurn own = PuzzleMaker(recipe, {}, picture, 0).TakeOwnTurnAlone();
    OwnTurnsKnown().Offer(recipe.seed, own);
    return own;
}

Known<ChangesMade>& AllChangesKnown()
{
    static Known<ChangesMade> known;
    return known;
}

ChangesMade ChangesIn(const Puzzle& puzzle)
{
    ChangesMade made;
    for (const Difference& difference : puzzle.differences)
        made.emplace(difference.object, difference.change);
    return made;
}

} // namespace

int TurnOfChange(Place place, std::string_view object, Change change)
{
    // FNV-1a, which is the same on every machine.
    uint64_t hash = 0xCBF29CE484222325;
    const auto add = [&](unsigned char byte) { hash = (hash ^ byte) * 0x100000001B3; };
    add(uint8_t(place));
    add(uint8_t(change));
    for (unsigned char letter : object)
        add(letter);
    return int(hash % ChangeTurns);
}

std::array<int, ChangeTurns> TurnsInOrder(int visit)
{
    // Each next the one farthest round the circle of turns from all taken so far.
    std::array<int, ChangeTurns> ahead = {};
    std::array<bool, ChangeTurns> taken = {true};
    for (int rank = 1; rank < ChangeTurns; ++rank)
    {
        int best = 0, bestDistance = -1;
        for (int candidate = 1; candidate < ChangeTurns; ++candidate)
        {
            int distance = ChangeTurns;
            for (int other = 0; other < ChangeTurns; ++other)
                if (taken[other])
                    distance =
                        std::min({distance, std::abs(candidate - other), ChangeTurns - std::abs(candidate - other)});
            if (!taken[candidate] && distance > bestDistance)
                std::tie(best, bestDistance) = std::pair(candidate, distance);
        }
        taken[best] = true;
        ahead[rank] = best;
    }
    std::array<int, ChangeTurns> turns;
    for (int rank = 0; rank < ChangeTurns; ++rank)
        turns[rank] = ((visit + ahead[rank]) % ChangeTurns + ChangeTurns) % ChangeTurns;
    return turns;
}

const ChangesMade& ChangesMadeBy(const Recipe& recipe)
{
    return AllChangesKnown().Get(recipe.seed, [recipe] {
        const OwnTurn* own = OwnTurnsKnown().Ready(recipe.seed);
        return own && own->enough ? own->made : ChangesIn(DrawPuzzle(recipe));
    });
}

Puzzle DrawPuzzle(const Recipe& recipe)
{
    std::optional<DrawingSlot> slot(std::in_place);
    const Picture picture(recipe, PictureWidth, PictureHeight);
    // Most pictures find all their changes in their own turn and need nothing of their neighbours.
    Nearby nearby;
    if (recipe.neighbours && !OwnTurnIn(recipe, picture).enough)
    {
        // The neighbours' drawings should not wait for this one's slot.
        slot.reset();
        nearby = WhatNeighboursMake(recipe.visit, recipe.neighbours());
        slot.emplace();
    }
    for (int attempt = 0; attempt < Attempts; ++attempt)
        try
        {
            Puzzle puzzle = PuzzleMaker(recipe, nearby, picture, attempt).Make();
            AllChangesKnown().Offer(recipe.seed, ChangesIn(puzzle));
            return puzzle;
        }
        catch (const NoRoom&)
        {}
    throw std::runtime_error("no room for the differences of " + recipe.seed);
}

} // namespace pelmora::sample
