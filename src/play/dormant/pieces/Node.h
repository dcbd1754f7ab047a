#pragma once

#include "engine/canvas/graphics/Graphic.h"

namespace pelmora::grid
{

/// A numbered cell of a grid. It has a namespace of its own to keep it apart from the scene's nodes.
class Node
{
public:
    struct Parts
    {
        Ref<Graphic> tens;
        Ref<Graphic> units;
        Ref<pelmora::Node> selection;
        Ref<pelmora::Node> infoView;
    };

    explicit Node(Parts parts) : _parts(std::move(parts)) {}

    std::pair<int, int> Index;

    void Initialize(int number);
    int Number() const { return _number; }
    bool IsSelected() const { return _selected; }
    /// A complete cell ignores it.
    void SelectNode(bool selected);
    bool IsComplete() const { return _complete; }
    void SetComplete();
    void ResetNode();

private:
    void ShowSelection(bool selected);

    Parts _parts;
    int _number = 0;
    bool _selected = false;
    bool _complete = false;
};

} // namespace pelmora::grid
