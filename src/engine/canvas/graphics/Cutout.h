#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora
{

/// A plain veil over its node, with a soft-edged clear hole wherever each hole node is.
class Cutout : public Graphic
{
public:
    explicit Cutout(Color color);

    /// Without a corner radius the hole is an ellipse. An inactive node makes no hole.
    Cutout& AddHole(Node& hole, float cornerRadius = -1);

protected:
    void BuildMesh(Mesh& mesh, const MeshTarget& target) override;
    bool IsOutdated() const override { return CurrentOpenings() != _openings; }

private:
    struct Hole
    {
        Ref<Node> node;
        float cornerRadius;
    };

    /// A hole in the veil's own space.
    struct Opening
    {
        bool operator==(const Opening&) const = default;
        /// From its edge; negative inside.
        float DistanceTo(Vec2 point) const;

        Rect rect;
        float cornerRadius;
    };

    std::vector<Opening> CurrentOpenings() const;
    Texture PaintOpenings(const Rect& area) const;

    std::vector<Hole> _holes;
    std::vector<Opening> _openings;
};

} // namespace pelmora
