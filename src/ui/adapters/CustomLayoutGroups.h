#pragma once

#include "engine/canvas/layout/Layout.h"

namespace pelmora
{

/// Its node's place in an ordered stack. A node without one counts as 0.
class LayoutOrderPosition : public Component
{
public:
    explicit LayoutOrderPosition(int position = 0) : _position(position) {}

    int Position() const { return _position; }
    void SetPosition(int position);

private:
    int _position;
};

/// A stack that lines its children up by their `LayoutOrderPosition`, whatever their drawing order.
class CustomHorizontalOrVerticalLayoutGroup : public StackLayout
{
protected:
    using StackLayout::StackLayout;

    std::vector<Node*> Members() const override;
};

class CustomVerticalLayoutGroup : public CustomHorizontalOrVerticalLayoutGroup
{
public:
    explicit CustomVerticalLayoutGroup(StackSettings settings = {}) : CustomHorizontalOrVerticalLayoutGroup(1, settings)
    {}
};

/// A grid whose partly filled row keeps the column positions of a full one, as the engine's grid does.
using CustomGridLayoutGroup = GridLayout;

} // namespace pelmora
