#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace pelmora
{

struct Vertex
{
    /// In the node's space.
    Vec2 position;
    Vec2 uv;
    Color color;
};

/// Something that is drawn in its node's rectangle, under the node's children. It takes no input: see `HitArea`.
class Graphic : public Component
{
public:
    Color GetColor() const;
    Graphic& SetColor(Color color);
    float Alpha() const { return GetColor().a; }
    Graphic& SetAlpha(float alpha) { return SetColor(GetColor().WithAlpha(alpha)); }

    /// Has its mesh built again before the next drawing.
    void MarkMeshDirty();
};

/// Changes the mesh of the graphic on its node, each time that is built.
class MeshEffect : public Component
{
public:
    virtual void ModifyMesh(std::span<Vertex> vertices) = 0;
};

} // namespace pelmora
