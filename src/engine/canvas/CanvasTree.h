#pragma once

#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Node.h"

#include <deque>

namespace pelmora
{

class DrawList;
class Stage;

/// The area to which a `Mask` confines what is under it.
struct ClipArea
{
    bool Contains(Vec2 worldPoint) const;

    /// In the mask's own space.
    Rect rect;
    float cornerRadius = 0;
    /// Inside each side, in the mask's space.
    Insets fade;
    Transform toWorld;
    /// In world space, and cut by the outer areas.
    Rect bounds;
    /// Null for the outermost area, which is the stage's viewport.
    const ClipArea* outer = nullptr;
};

/// An active node under an enabled canvas, with what it has from its ancestors.
struct CanvasEntry
{
    /// The part of the node's upright bounds that masks and the viewport leave; it may be empty.
    Rect VisibleRect() const { return toWorld.Bounds(node->LocalRect()).Intersection(clip->bounds); }

    Node* node = nullptr;
    Transform toWorld;
    /// Never null.
    const ClipArea* clip = nullptr;
    /// Of all the groups above it. Nodes with alpha 0 are listed too: they still take input.
    float alpha = 1;
    bool blocksInput = true;
    bool interactable = true;
    /// Its root canvas's pixels for one unit.
    float canvasScale = 1;
    int sortingOrder = 0;
};

/// What the canvases of a stage show, flattened into drawing order: the one walk that drawing and hit tests share.
/// It holds plain pointers, so collect again before each use. Keep one to keep its memory.
class CanvasTree
{
public:
    enum class Quality
    {
        /// What is being scaled keeps its last raster, and asks for one more frame to be sharp again.
        Animated,
        /// Everything is rasterised at its exact size: for a screenshot.
        Still
    };

    /// Fits the root canvases to the viewport. Call it before layout, when the viewport has changed.
    static void ScaleRoots(Stage& stage);

    /// Bottom first.
    const std::vector<CanvasEntry>& Collect(Stage& stage);
    /// Collects, and refills `list` with what can be seen. Take the stage's changed flag before this, not after.
    void Draw(Stage& stage, DrawList& list, Quality quality = Quality::Animated);

private:
    struct Layer
    {
        int order;
        CanvasEntry parent;
        Node* node;
    };

    void FindCanvases(Node& node, CanvasEntry entry);
    void Visit(Node& node, CanvasEntry entry, bool startsLayer);
    void DrawMesh(const Mesh& mesh, Transform toWorld, const CanvasEntry& entry, DrawList& list);

    std::vector<CanvasEntry> _entries;
    std::vector<Layer> _layers;
    std::deque<ClipArea> _clips;
    /// What masks cut goes back and forth between these two.
    Mesh _uncut;
    Mesh _cut;
};

} // namespace pelmora
