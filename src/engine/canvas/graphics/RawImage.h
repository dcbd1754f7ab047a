#pragma once

#include "engine/canvas/graphics/Graphic.h"
#include "engine/render/Texture.h"

namespace pelmora
{

/// Shows a texture; nothing while it has none.
class RawImage : public Graphic
{
public:
    enum class Fit
    {
        Stretch,
        /// Keeps the aspect and crops to the node.
        Cover,
        /// Keeps the aspect and stays inside the node.
        Contain
    };

    explicit RawImage(Fit fit = Fit::Stretch, float cornerRadius = 0);

    const Texture& GetTexture() const { return _texture; }
    RawImage& SetTexture(Texture texture);
    RawImage& SetCornerRadius(float radius);
    /// From 0, full colour, to 1, grey.
    RawImage& SetGrayscale(float amount);

protected:
    void BuildMesh(Mesh& mesh, const MeshTarget& target) override;

private:
    void AddLayer(Mesh& mesh, const MeshTarget& target, const Texture& texture, float alpha) const;

    Texture _texture;
    Fit _fit;
    float _cornerRadius;
    float _grayscale = 0;
};

} // namespace pelmora
