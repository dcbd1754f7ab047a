/*
 * Flattens the node tree into entries in drawing order, each with its accumulated transform,
 * alpha, input switches and clip area, and draws their graphics from them. Collecting first finds
 * the outermost canvases and then visits each as a layer, during which nested canvases with their
 * own order add further layers. Drawing collects anew, skips what cannot show, has each graphic
 * prepare its mesh and cuts that by the clip areas from the innermost outwards. Entries point to
 * clip areas held here, so they are good only until the next collection.
 */
#include "engine/canvas/CanvasTree.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/Graphic.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/canvas/graphics/Mask.h"
#include "engine/render/DrawList.h"
#include "engine/render/geometry/MeshClip.h"
#include "engine/render/geometry/RoundedRect.h"
#include "engine/render/raster/SpriteRasters.h"
#include "engine/scene/Stage.h"

namespace pelmora
{
namespace
{

// Half a step of an 8-bit channel; anything fainter rounds to nothing.
constexpr float FaintestAlpha = 0.5f / 255;

/// `dynamic_cast`, remembered for each class: the walk asks this of every component in every frame.
template <class T>
T* As(Component& component)
{
    struct Answer
    {
        const std::type_info* type;
        bool matches;
    };
    // Each slot holds one class. Two classes that share a slot evict each other, which costs
    // another cast but gives no wrong answer, since the type is compared first. Nothing guards the
    // table, so only one thread at a time may walk.
    static std::array<Answer, 251> answers{};

    const std::type_info* type = &typeid(component);
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(type) % answers.size()];
    if (answer.type != type)
        answer = {type, dynamic_cast<T*>(&component) != nullptr};
    return answer.matches ? static_cast<T*>(&component) : nullptr;
}

template <class T>
T* Find(const Node& node)
{
    for (const auto& component : node.Components())
    {
        if (T* found = As<T>(*component))
            return found;
    }
    return nullptr;
}

template <class T>
T* FindEnabled(const Node& node)
{
    T* found = Find<T>(node);
    return found && found->IsEnabled() ? found : nullptr;
}

void ApplyGroup(const Node& node, CanvasEntry& entry)
{
    if (const CanvasGroup* group = FindEnabled<CanvasGroup>(node))
    {
        // Groups add up on the way down: 0.5 inside 0.5 gives 0.25, and an inner group cannot
        // switch back on what an outer one switched off.
        entry.alpha *= group->Alpha();
        entry.blocksInput &= group->BlocksInput();
        entry.interactable &= group->IsInteractable();
    }
}

Vec2 Rounded(Vec2 point)
{
    return {std::round(point.x), std::round(point.y)};
}

Rect Rounded(const Rect& rect)
{
    // Rounds the corners and not the size, so that rectangles that share an edge still share it
    // afterwards.
    return Rect::Between(Rounded(rect.Min()), Rounded(rect.Max()));
}

/// Whether the scissor alone can do the clipping.
bool IsPlain(const ClipArea& clip)
{
    return clip.cornerRadius <= 0 && clip.toWorld.IsUpright();
}

/// The sides of the area along which its content fades, in its own space.
std::vector<FadingEdge> FadingEdgesOf(const ClipArea& clip)
{
    const Rect& rect = clip.rect;
    const std::array<FadingEdge, 4> sides{{
        {HalfPlane::Through(rect.Min(), {1, 0}), clip.fade.left},
        {HalfPlane::Through(rect.Max(), {-1, 0}), clip.fade.right},
        {HalfPlane::Through(rect.Min(), {0, 1}), clip.fade.bottom},
        {HalfPlane::Through(rect.Max(), {0, -1}), clip.fade.top},
    }};
    std::vector<FadingEdge> edges;
    std::ranges::copy_if(sides, std::back_inserter(edges), [](const FadingEdge& side) { return side.width > 0; });
    return edges;
}

bool LiesInside(const Mesh& mesh, const Transform& toShape, const RoundedRect& shape, float margin)
{
    // Looking at the vertices is enough, because the shape is convex: a triangle between points
    // inside it stays inside.
    return std::ranges::all_of(mesh.vertices, [&](const Vertex& vertex) {
        return shape.DistanceTo(toShape.Apply(vertex.position)) <= -margin;
    });
}

/// The colour of a mesh that is one opaque rectangle over the whole screen.
std::optional<Color> AsBackground(const Mesh& mesh, const Transform& toWorld, const CanvasEntry& entry)
{
    // No outer area means that no mask applies, only the screen. The corners used below, 0 and 2,
    // must be opposite ones.
    if (mesh.vertices.size() != 4 || entry.clip->outer || entry.alpha < 1 || !toWorld.IsUpright() ||
        mesh.runs.front().texture != Texture())
        return std::nullopt;
    const Color color = mesh.vertices.front().color;
    const Rect covered = Rounded(toWorld.Bounds(Rect::Between(mesh.vertices[0].position, mesh.vertices[2].position)));
    const bool hidesAll = color.a >= 1 && covered.Intersection(entry.clip->bounds) == entry.clip->bounds &&
                          std::ranges::count(mesh.vertices, color, &Vertex::color) == 4;
    return hidesAll ? std::optional(color) : std::nullopt;
}

} // namespace

bool ClipArea::Contains(Vec2 worldPoint) const
{
    // For a plain area this is the whole test; rounded or turned ones are measured in their own
    // space as well.
    if (!bounds.Contains(worldPoint))
        return false;
    const bool inside =
        IsPlain(*this) || RoundedRect(rect, cornerRadius).DistanceTo(toWorld.Inverse().Apply(worldPoint)) <= 0;
    return inside && (!outer || outer->Contains(worldPoint));
}

void CanvasTree::ScaleRoots(Stage& stage)
{
    for (const auto& scene : stage.Scenes())
    {
        for (Canvas* canvas : scene->Root().GetAllInChildren<Canvas>())
            canvas->FitToScreen();
    }
}

const std::vector<CanvasEntry>& CanvasTree::Collect(Stage& stage)
{
    const Rect screen = stage.Viewport();
    _entries.clear();
    _layers.clear();
    _clips.clear();
    _clips.push_back({.rect = screen, .bounds = screen});
    for (const auto& scene : stage.Scenes())
        FindCanvases(scene->Root(), {.clip = &_clips.front()});

    // Visiting a layer finds the layers nested in it, which may belong below it, so sorting comes afterwards.
    for (size_t i = 0; i < _layers.size(); ++i)
    {
        // Indices are used because the visit may append to the layers and so move them in memory.
        const size_t first = _entries.size();
        Visit(*_layers[i].node, _layers[i].parent, true);
        for (CanvasEntry& entry : std::span(_entries).subspan(first))
            entry.sortingOrder = _layers[i].order;
    }
    // Layers already in order leave their entries in order too. Otherwise the sort must be stable,
    // to keep parents before children and equal orders as they were found.
    if (!std::ranges::is_sorted(_layers, {}, &Layer::order))
        std::ranges::stable_sort(_entries, {}, &CanvasEntry::sortingOrder);
    return _entries;
}

void CanvasTree::FindCanvases(Node& node, CanvasEntry entry)
{
    if (!node.IsActiveSelf())
        return;
    // The search ends at a canvas, even a disabled one, so nothing below that is drawn. The entry
    // does not yet hold this node's own transform and group, which the visit applies.
    if (const Canvas* canvas = Find<Canvas>(node))
    {
        entry.canvasScale = canvas->ScaleFactor();
        if (canvas->IsEnabled())
            _layers.push_back({canvas->SortingOrder(), entry, &node});
        return;
    }
    entry.toWorld = entry.toWorld * node.LocalTransform();
    ApplyGroup(node, entry);
    for (const auto& child : node.Children())
        FindCanvases(*child, entry);
}

void CanvasTree::Visit(Node& node, CanvasEntry entry, bool startsLayer)
{
    // The canvas that starts the layer is not examined again, or one with its own order would
    // queue itself without end.
    if (const Canvas* canvas = startsLayer ? nullptr : Find<Canvas>(node))
    {
        if (!canvas->IsEnabled())
            return;
        if (canvas->HasOwnOrder())
        {
            // It is lifted out of its place, and so out of the masks there.
            entry.clip = &_clips.front();
            return _layers.push_back({canvas->SortingOrder(), entry, &node});
        }
    }

    entry.node = &node;
    entry.toWorld = entry.toWorld * node.LocalTransform();
    ApplyGroup(node, entry);
    _entries.push_back(entry);

    // Comes after the node was recorded, so a mask clips its children but not its own graphics.
    // Areas link outwards by pointer, so adding one must not move the earlier ones.
    if (const Mask* mask = FindEnabled<Mask>(node))
        entry.clip = &_clips.emplace_back(ClipArea{node.LocalRect(), mask->CornerRadius(), mask->Fade(), entry.toWorld,
                                                   entry.VisibleRect(), entry.clip});
    for (const auto& child : node.Children())
    {
        if (child->IsActiveSelf())
            Visit(*child, entry, false);
    }
}

void CanvasTree::Draw(Stage& stage, DrawList& list, Quality quality)
{
    list.Reset(stage.ScreenSize(), stage.SurroundColor());
    for (const CanvasEntry& entry : Collect(stage))
    {
        // A flattened node has no area to show. Whatever lies under a flattened mask is flat too,
        // so this also keeps such a mask's transform from being inverted while its content is cut.
        if (entry.alpha < FaintestAlpha || !entry.toWorld.IsInvertible())
            continue;
        for (const auto& component : entry.node->Components())
        {
            Graphic* graphic = As<Graphic>(*component);
            // Culling comes before the preparation, so that no mesh is built for a graphic out of
            // view.
            if (!graphic || !graphic->IsEnabled() || graphic->Alpha() < FaintestAlpha ||
                entry.toWorld.Bounds(graphic->Reach()).Intersection(entry.clip->bounds).IsEmpty())
                continue;
            const Transform toWorld = graphic->Prepare(entry.toWorld, entry.canvasScale, quality == Quality::Still);
            DrawMesh(graphic->_mesh, toWorld, entry, list);
        }
    }
    if (quality == Quality::Still)
        SpriteRasters::FinishLater();
    Label::DrawingEnded();
}

void CanvasTree::DrawMesh(const Mesh& mesh, Transform toWorld, const CanvasEntry& entry, DrawList& list)
{
    if (const std::optional<Color> background = AsBackground(mesh, toWorld, entry))
    {
        // Nothing drawn before it shows; where the viewport leaves room beside it, the room keeps its colour.
        const bool coversWindow = entry.clip->bounds == Rect::Between({}, list.Size());
        // If the viewport does not fill the window, the list starts over with its old colour and
        // the rectangle is still drawn below, as an ordinary mesh.
        list.Reset(list.Size(), coversWindow ? *background : list.Background());
        if (coversWindow)
            return;
    }

    const Mesh* shown = &mesh;
    // Starts as the screen and shrinks with each plain area: spans of 100 to 500 and 300 to 700
    // leave 300 to 500.
    Rect scissor = _clips.front().bounds;
    // Each cut takes the mesh into the area's space, where the next one finds it.
    const auto cut = [&](const ClipArea& clip, const auto& keep) {
        // Copied first, because the mesh shown may be the result of the previous cut, which is
        // about to be cleared.
        _uncut = *shown;
        const Transform toArea = clip.toWorld.Inverse() * toWorld;
        for (Vertex& vertex : _uncut.vertices)
            vertex.position = toArea.Apply(vertex.position);
        _cut.Clear();
        keep(_uncut, _cut);
        shown = &_cut;
        toWorld = clip.toWorld;
    };
    // The screen's own area has no outer one and ends the loop; the scissor already covers it.
    for (const ClipArea* clip = entry.clip; clip->outer; clip = clip->outer)
    {
        // Stands before the test for a plain area, since those can fade as well and the scissor
        // cannot do that.
        if (clip->fade != Insets{})
        {
            const std::vector<FadingEdge> edges = FadingEdgesOf(*clip);
            cut(*clip, [&edges](const Mesh& uncut, Mesh& result) { MeshClip::Fade(uncut, edges, result); });
        }
        if (IsPlain(*clip))
        {
            scissor = scissor.Intersection(Rounded(clip->toWorld.Bounds(clip->rect)));
            continue;
        }
        const RoundedRect shape(clip->rect, clip->cornerRadius);
        const float pixel = MeshTarget::PixelAt(clip->toWorld.Scale());
        // Most content of a rounded mask lies well within it and needs no cut. The half pixel
        // makes sure that a mesh touching the edge itself is still cut.
        if (LiesInside(*shown, clip->toWorld.Inverse() * toWorld, shape, pixel / 2))
            continue;
        cut(*clip, [&](const Mesh& uncut, Mesh& result) {
            MeshClip::Keep(uncut, MeshClip::EdgesOf(shape, pixel), pixel, result);
        });
    }
    if (!scissor.IsEmpty())
        list.Add(*shown, toWorld, entry.alpha, scissor);
    _uncut.Clear();
    _cut.Clear();
}

} // namespace pelmora
