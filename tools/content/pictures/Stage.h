#pragma once

#include "drawing/Random.h"
#include "pictures/Prop.h"

#include <set>
#include <source_location>

namespace pelmora::sample
{

constexpr double PictureWidth = 1425;
constexpr double PictureHeight = 951;
constexpr Area WholePicture = {0, 0, PictureWidth, PictureHeight};

/// A random place for a piece of scenery, with a scale near 1 and a number to choose its look by.
struct Spot
{
    Point at;
    double scale;
    int pick;
};

/// A part of the backdrop that could be a difference, named by the line of scenery that drew it: the lighthouse's
/// stripes are one detail in every picture that has a lighthouse.
struct Detail
{
    Area area;
    std::string what;
};

/// Where a place is set up: a brush for the backdrop, dice for its layout, and a list of props to go in front.
///
/// Scenery offers details that could be a difference through the `May...` calls. To paint one changed, the place is
/// set up again with that detail named, so their answers must never affect how many dice are thrown.
class Stage : public Brush
{
public:
    Stage(Raster& target, Viewport viewport, std::string_view seed, int visit = 0,
          std::set<size_t> changedDetails = {});

    /// Every place has this many layouts, each with a cast of its own.
    static constexpr int Layouts = 3;
    /// Which of its layouts this picture takes. A place's pictures take them in turn.
    int Layout() const { return _visit % Layouts; }
    /// How many times this picture's place has been through all its layouts before it. Pictures of one layout alternate
    /// their variations by it, so that two that follow each other never look alike.
    int Round() const { return _visit / Layouts; }
    /// Whether a layout's arrangement should be mirrored, every other round. The picture as a whole may also be seen
    /// in a mirror, which this undoes, so that a layout's pictures of two rounds in a row never face the same way.
    bool Flipped() const { return (Round() % 2 == 1) != (InPicture(Point{}).x > 0); }
    /// The one of the choices that this round of the layout takes; the next rounds take the others in turn, so that a
    /// layout that comes back soon comes back in other colours.
    template <class T>
    T InTurn(std::initializer_list<T> choices) const
    {
        return choices.begin()[size_t(Round()) % choices.size()];
    }
    Ink InTurn(std::initializer_list<Ink> inks) const { return InTurn<Ink>(inks); }
    /// The one of three choices, one for each layout, that goes with this picture's.
    template <class T>
    T ByLayout(T first, T second, T third) const
    {
        return Layout() == 0 ? first : Layout() == 1 ? second : third;
    }
    /// Which of `count` hours this picture takes, never the same as the last picture of the same layout.
    int HourOf(int count) const { return (_visit + 2 * (_visit / Layouts)) % count; }

    double Between(double low, double high) { return _dice.Between(low, high); }
    int Below(int count) { return _dice.Below(count); }
    bool Chance(double probability) { return _dice.Chance(probability); }
    Ink OneOf(std::initializer_list<Ink> inks) { return _dice.OneOf(inks); }
    Ink AnyBright() { return Bright(Below(8)); }
    /// Spots all over an area, the farthest first.
    std::vector<Spot> Spots(Area area, int count);
    /// The given places in a random order, for handing out to landmarks.
    std::vector<double> Shuffled(std::vector<double> places);

    /// After dark, windows and lamps are lit.
    bool IsDark() const { return _dark; }
    void SetDark(bool dark) { _dark = dark; }

    using Origin = std::source_location;
    bool MayDiffer(Point centre, double reach, Origin origin = Origin::current());
    Ink MayRecolour(Point centre, double reach, Ink ink, Origin origin = Origin::current());
    Scope MayVanish(Point centre, double reach, Origin origin = Origin::current())
    {
        return Muted(MayDiffer(centre, reach, origin));
    }

    /// Keeps props from standing or flying on something of the backdrop.
    void Reserve(Area area) { _reserved.push_back(InPicture(area)); }
    /// Makes props shrink with distance, down to `scale` for those whose foot is at the height `horizon`.
    void Perspective(double horizon, double scale);

    /// Scatters props over the area in which their feet, or for flying ones their middles, may be.
    void Stand(Area ground, int count, std::string_view cast) { Scatter(Pose::Standing, ground, count, cast); }
    void Fly(Area air, int count, std::string_view cast) { Scatter(Pose::Flying, air, count, cast); }
    void Swim(Area water, int count, std::string_view cast) { Scatter(Pose::Swimming, water, count, cast); }
    /// Fills a shelf from `left` to `right` with things in loose groups.
    void Arrange(double left, double right, double y, std::string_view cast);
    /// Puts one of the cast exactly there, whatever is reserved.
    void Put(Point foot, std::string_view cast, Pose pose = Pose::Standing);

    /// The props in painting order.
    std::vector<Prop> Props() const;
    const std::vector<Detail>& Details() const { return _details; }

private:
    void Scatter(Pose pose, Area area, int count, std::string_view cast);
    Prop Audition(const std::shared_ptr<const Cast>& cast, const Role& role, Pose pose);
    bool TryPlace(Prop prop, Point at);
    Point OpenSpot(Area area);
    bool IsNearTwin(const Role& role, Point at) const;
    bool HasRoomFor(const Prop& prop) const;

    Random _dice;
    Random _propDice;
    int _visit;
    std::set<size_t> _changedDetails;
    std::vector<Detail> _details;
    std::vector<Area> _reserved;
    std::vector<Prop> _props;
    double _horizon = 0;
    double _scaleAtHorizon = 1;
    bool _dark = false;
};

} // namespace pelmora::sample
