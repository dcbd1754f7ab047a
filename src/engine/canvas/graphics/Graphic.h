#pragma once

#include "engine/core/Color.h"
#include "engine/render/geometry/Mesh.h"
#include "engine/scene/Node.h"

namespace pelmora
{

/// Where a mesh is going to be shown.
struct MeshTarget
{
    /// The size of a pixel, in units that are scaled so.
    static float PixelAt(Vec2 scale) { return 2 / (scale.x + scale.y); }
    float Pixel() const { return PixelAt(scale); }
    /// The pixels for one unit at which to rasterise, given those of the last raster or 0. While the graphic is
    /// changing size, a raster that is nearly right is kept.
    float RasterScale(float last) const;
    /// Adds a rounded rectangle with smooth edges. A plain upright one gets hard edges, so that neighbours meet.
    void AddBox(Mesh& mesh, const Rect& box, float cornerRadius) const;

    /// The node's, in its own space.
    Rect rect;
    /// Pixels for one unit, along each of the node's axes.
    Vec2 scale;
    bool upright = true;
    /// False while its size on the screen is changing.
    bool settled = true;
    /// The scale that it has when nothing above it is animated.
    float canvasScale = 1;
    /// For a frame that must show everything at once, such as a screenshot.
    bool still = false;
};

/// Something that is drawn in its node's rectangle, under the node's children. It takes no input: see `HitArea`.
class Graphic : public Component
{
public:
    Color GetColor() const { return _color; }
    Graphic& SetColor(Color color);
    float Alpha() const { return GetColor().a; }
    Graphic& SetAlpha(float alpha) { return SetColor(GetColor().WithAlpha(alpha)); }

    /// Has its mesh built again before the next drawing.
    void MarkMeshDirty();

protected:
    explicit Graphic(Color color = Color::White()) : _color(color) {}

    /// Fills an empty mesh, whose colours are then multiplied by `Tint`. Only called for what can be seen.
    virtual void BuildMesh(Mesh& mesh, const MeshTarget& target) = 0;
    /// For a mesh that depends on other nodes.
    virtual bool IsOutdated() const { return false; }
    /// The area outside which it draws nothing, in the node's space.
    virtual Rect Reach() const { return GetNode().LocalRect(); }
    virtual Color Tint() const { return _color; }

    void OnEnable() override { GetNode().MarkChanged(); }
    void OnDisable() override { GetNode().MarkChanged(); }

private:
    friend class CanvasTree;

    /// Brings the mesh up to date, and returns the transform to draw it with.
    Transform Prepare(Transform toWorld, float canvasScale, bool still);
    void Rebuild();

    Color _color;
    Mesh _mesh;
    bool _meshDirty = true;
    /// Empty until it is first drawn.
    std::optional<MeshTarget> _target;
    Vec2 _lastOrigin;
};

/// Changes the mesh of the graphic on its node, each time that is built. The vertices come in the graphic's colour.
class MeshEffect : public Component
{
public:
    virtual void ModifyMesh(std::span<Vertex> vertices) = 0;

protected:
    void MarkMeshDirty();
    void OnEnable() override { MarkMeshDirty(); }
    void OnDisable() override { MarkMeshDirty(); }
};

} // namespace pelmora
