/*
 * Lays out a picture's props and keeps the list of scenery details that a twin picture may change.
 * Rows, single props and scattered groups all draw their roles from a shuffled deck and end up in
 * one shared list. Only scattered props are scaled for depth and tested for room against the props
 * and reserved areas already there, so rows and single props that must keep their place go in
 * first. The horizon has to be set before anything is scattered.
 */
#include "pictures/Stage.h"

#include <fmt/format.h>

namespace pelmora::sample
{
namespace
{

// Beyond this the font's bitmaps turn blurry.
constexpr double LargestProp = 160;
constexpr double MostOverlap = 0.14;
constexpr double DistanceOfTwins = 480;
constexpr int TriesForEachProp = 20;

Area Footing(const Area& body)
{
    return {body.left, body.bottom - 8, body.right, body.bottom};
}

/// Whether one prop would seem to stand on another's head.
bool Perches(const Area& upper, const Area& lower)
{
    // Y grows downwards. An upper prop whose bottom is at 300 perches on a lower one that spans
    // 295 to 395, but with its bottom at 350, past the centre at 345, it merely overlaps.
    return Footing(upper).CoveredBy(lower.Grown(8)) > 0.6 && upper.bottom < lower.Centre().y;
}

/// Deals the roles of a cast like cards, so that none returns before all have had their turn.
class Deck
{
public:
    Deck(std::string_view list, Random& dice) : cast(std::make_shared<const Cast>(ParseCast(list))), _dice(dice) {}

    Role Deal()
    {
        // Refilling only when empty gives every role one turn per round. The cast must hold at
        // least one role, since the last one is taken without a check.
        if (_left.empty())
        {
            _left = *cast;
            _dice.Shuffle(_left);
        }
        Role role = std::move(_left.back());
        _left.pop_back();
        return role;
    }

    const std::shared_ptr<const Cast> cast;

private:
    Random& _dice;
    Cast _left;
};

} // namespace

// Props roll their own dice, so a change in how often the scenery draws from `_dice` leaves them
// as they were.
Stage::Stage(Raster& target, Viewport viewport, std::string_view seed, int visit, std::set<size_t> changedDetails)
    : Brush(target, viewport), _dice(seed), _propDice(std::string(seed) + "/props"), _visit(visit),
      _changedDetails(std::move(changedDetails))
{}

std::vector<Spot> Stage::Spots(Area area, int count)
{
    // One spot in each upright strip spreads them without lining them up.
    std::vector<Spot> spots;
    // For a width of 100 and a count of 4 the strips are 25 wide, and the third spot falls between
    // 51.25 and 73.75 from the left.
    const double strip = area.Width() / count;
    for (int i = 0; i < count; ++i)
        spots.push_back({{area.left + strip * (i + Between(0.05, 0.95)), Between(area.top, area.bottom)},
                         Between(0.75, 1.25),
                         Below(840)});
    std::ranges::stable_sort(spots, {}, [](const Spot& spot) { return spot.at.y; });
    return spots;
}

std::vector<double> Stage::Shuffled(std::vector<double> places)
{
    _dice.Shuffle(places);
    return places;
}

bool Stage::MayDiffer(Point centre, double reach, Origin origin)
{
    // Without the folder, which differs from one checkout to another.
    const std::string_view file = origin.file_name();
    // A detail is known by its position in the order of calls: with 2 in `_changedDetails`, the
    // third call returns true. Calls must therefore come in the same order in both drawings, and
    // details left unchanged are recorded too.
    _details.push_back({InPicture(Area::Around(centre, reach)),
                        fmt::format("{}:{}", file.substr(file.find_last_of('/') + 1), origin.line())});
    return _changedDetails.contains(_details.size() - 1);
}

Ink Stage::MayRecolour(Point centre, double reach, Ink ink, Origin origin)
{
    if (!MayDiffer(centre, reach, origin))
        return ink;
    // Yellow against blue, which the colour-blind can tell apart too.
    return ink.blue > ink.red ? Ink(0xFFB52E) : Ink(0x3F7FE8);
}

void Stage::Perspective(double horizon, double scale)
{
    _horizon = horizon;
    _scaleAtHorizon = scale;
}

void Stage::Arrange(double left, double right, double y, std::string_view cast)
{
    Deck deck(cast, _propDice);
    double x = left + _propDice.Between(2, 14);
    // Misfits add up over the whole row, so it ends at the fourth role too wide for what is left,
    // and narrower roles still get a chance to fill the end.
    for (int misfits = 0; misfits < 4;)
    {
        Prop prop = Audition(deck.cast, deck.Deal(), Pose::Standing);
        const double width = prop.Body().Width();
        if (x + width > right)
        {
            ++misfits;
            continue;
        }
        prop.foot = InPicture(Point{x + width / 2, y});
        _props.push_back(prop);
        x += width + (_propDice.Chance(0.25) ? _propDice.Between(26, 50) : _propDice.Between(2, 12));
    }
}

void Stage::Put(Point foot, std::string_view cast, Pose pose)
{
    Deck deck(cast, _propDice);
    _props.push_back(Audition(deck.cast, deck.Deal(), pose));
    _props.back().foot = InPicture(foot);
}

std::vector<Prop> Stage::Props() const
{
    std::vector<Prop> props = _props;
    std::ranges::stable_sort(props, {}, [](const Prop& prop) { return prop.foot.y; });
    return props;
}

void Stage::Scatter(Pose pose, Area area, int count, std::string_view cast)
{
    area = InPicture(area);
    Deck deck(cast, _propDice);
    // Companions count towards the total, as do props that found no place. The last leader may
    // still bring two companions, so a count of 5 can give up to 7 props.
    for (int dealt = 0; dealt < count; ++dealt)
    {
        Prop prop = Audition(deck.cast, deck.Deal(), pose);
        bool placed = false;
        for (int tries = 0; tries < TriesForEachProp && !placed; ++tries)
            if (const Point at = OpenSpot(area); !IsNearTwin(prop.role, at))
                placed = TryPlace(prop, at);
        if (!placed || !prop.role.keepsCompany)
            continue;

        // A copy, because placing companions appends to `_props` and could leave a reference
        // dangling.
        const Prop leader = _props.back();
        const Point home = pose == Pose::Flying ? leader.Body().Centre() : leader.foot;
        for (int tries = 0, wanted = 1 + _propDice.Below(2); tries < TriesForEachProp && wanted > 0; ++tries)
        {
            const Point step = Polar(_propDice.Between(0, 360), leader.size);
            const Point at = home + Point{step.x, step.y * 0.55};
            // Starts again from the role's size, so that the reductions of successive tries don't
            // multiply.
            prop.size = std::min(prop.role.size, LargestProp) * _propDice.Between(0.7, 0.95);
            if (pose == Pose::Standing)
                prop.mirrored = _propDice.Chance(0.5);
            if (at.x > area.left && at.x < area.right && at.y >= area.top && at.y <= area.bottom && TryPlace(prop, at))
            {
                --wanted;
                ++dealt;
            }
        }
    }
}

Prop Stage::Audition(const std::shared_ptr<const Cast>& cast, const Role& role, Pose pose)
{
    return {.role = role,
            .peers = cast,
            .pose = pose,
            .size = std::min(role.size * _propDice.Between(0.93, 1.07), LargestProp),
            .tilt = pose == Pose::Flying ? _propDice.Between(-12, 12) : 0,
            .hueShift = role.comesInColours ? _propDice.OneOf({0.0, 0.0, 0.0, 0.0, 45.0, -45.0, 190.0, -90.0}) : 0,
            .mirrored = _propDice.Chance(0.5)};
}

bool Stage::TryPlace(Prop prop, Point at)
{
    // Halfway between horizon and bottom edge, a scale of 0.4 at the horizon becomes 0.7. The prop
    // is passed by value, so a failed try leaves the caller's size unscaled for the next.
    if (prop.pose != Pose::Flying)
        prop.size *=
            std::lerp(_scaleAtHorizon, 1, std::clamp((at.y - _horizon) / (PictureHeight - _horizon), 0.0, 1.0));
    prop.foot = at;
    if (prop.pose == Pose::Flying)
        prop.foot.y += prop.Body().Height() / 2;
    if (!HasRoomFor(prop))
        return false;
    _props.push_back(std::move(prop));
    return true;
}

// The emptier of two random spots, which leaves gaps but no deserts.
Point Stage::OpenSpot(Area area)
{
    const auto any = [&] {
        return Point{_propDice.Between(area.left, area.right), _propDice.Between(area.top, area.bottom)};
    };
    const auto clearance = [&](Point spot) {
        // Without any props both spots score the picture's width, and the second is taken.
        double nearest = PictureWidth;
        for (const Prop& prop : _props)
            nearest = std::min(nearest, (prop.foot - spot).Length());
        return nearest;
    };
    const Point first = any(), second = any();
    return clearance(first) > clearance(second) ? first : second;
}

bool Stage::IsNearTwin(const Role& role, Point at) const
{
    return std::ranges::any_of(_props, [&](const Prop& other) {
        return other.role.glyph == role.glyph && (other.foot - at).Length() < DistanceOfTwins;
    });
}

bool Stage::HasRoomFor(const Prop& prop) const
{
    const bool flies = prop.pose == Pose::Flying;
    const Area body = prop.Body();
    const Area footing = flies ? body : Footing(body);
    const auto intrudes = [&](const Area& scenery) {
        return footing.CoveredBy(scenery) > 0.2 || scenery.CoveredBy(body) > 0.3;
    };
    const auto crowds = [&](const Prop& other) {
        // The larger share counts: a small prop wholly in front of one 16 times its area covers
        // just 0.06 of it, yet is itself covered entirely. Flying props may not overlap at all.
        const Area taken = other.Body();
        return Perches(body, taken) || Perches(taken, body) ||
               std::max(body.CoveredBy(taken), taken.CoveredBy(body)) > (flies ? 0 : MostOverlap);
    };
    return body.top > 8 && std::ranges::none_of(_reserved, intrudes) && std::ranges::none_of(_props, crowds);
}

} // namespace pelmora::sample
