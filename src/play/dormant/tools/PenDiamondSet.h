#pragma once

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "play/dormant/tools/GameTool.h"

namespace pelmora
{

class Graphic;
class Node;

/// One part of the pen's cursor.
struct PenDiamond
{
    Ref<Node> object;
    Ref<Graphic> renderer;
    Ref<Graphic> simpleRenderer;
};

/// The pen's cursor: a diamond, with a neighbour on either side for the triple tools.
struct PenDiamondSet
{
    /// Gives every renderer the set's colour.
    void InitializeMaterial() const;
    void EnableByGameToolType(GameToolType type) const;
    void Disable() const;
    void SetColor(Color color);

    PenDiamond Main;
    PenDiamond Left;
    PenDiamond Right;
    PenDiamond Top;
    PenDiamond Bottom;
    Color Material = Color::White();
};

} // namespace pelmora
