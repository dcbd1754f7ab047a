#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTree.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace pelmora::test
{

/// Draws with the real renderer on a small screen, where a unit is a pixel and the background is black.
class DrawingFixture : public EngineTest
{
public:
    static constexpr int Side = 200;

    DrawingFixture() : EngineTest({Side, Side})
    {
        canvas =
            Stage::Current().PersistentScene().Root().AddChild<Canvas>("Canvas").ExpandFrom({Side, Side}).GetNode();
    }

    /// Adds a T at a rectangle of the screen.
    template <class T, class... Args>
    T& Put(Rect rect, Args&&... args)
    {
        Node& node = canvas->AddChild("Item").Place(Anchor::BottomLeft, rect.Size(), rect.Min());
        return node.SetPivotInPlace(Anchor::Center).Add<T>(std::forward<Args>(args)...);
    }

    /// Builds the draw list, and returns whether that asked for another frame.
    bool Collect()
    {
        Stage::Current().TakeChanged();
        tree.Draw(Stage::Current(), list);
        return Stage::Current().TakeChanged();
    }

    void Draw()
    {
        tree.Draw(Stage::Current(), list, CanvasTree::Quality::Still);
        renderer->Draw(list);
        frame = renderer->ReadPixels();
    }

    /// From the bottom left, as in world space.
    Rgba At(int x, int y) const { return frame.At(x, frame.Height() - 1 - y); }

    /// How many pixels' worth of red the frame holds.
    float RedArea() const
    {
        float area = 0;
        for (const Rgba pixel : frame.Pixels())
            area += pixel.r / 255.0f;
        return area;
    }

    /// Around everything that is not nearly black.
    Rect InkBounds() const
    {
        Vec2 min{Side, Side};
        Vec2 max;
        for (int y = 0; y < Side; ++y)
        {
            for (int x = 0; x < Side; ++x)
            {
                if (At(x, y).r < 64)
                    continue;
                min = {std::min<float>(min.x, x), std::min<float>(min.y, y)};
                max = {std::max<float>(max.x, x + 1), std::max<float>(max.y, y + 1)};
            }
        }
        return Rect::Between(min, max);
    }

    Ref<Node> canvas;
    CanvasTree tree;
    DrawList list;
    std::optional<Renderer> renderer{WindowSettings{.offscreen = true}};
    Bitmap frame;
};

} // namespace pelmora::test
