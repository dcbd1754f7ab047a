/*
 * Writes the looked-up values into the grid, stack or layout item on the node. Grid values share
 * one helper that copies the settings, changes one field and sets them back, while the layout item
 * merges two tables of its own.
 */
#include "ui/adapters/AspectDependentLayout.h"

#include "engine/canvas/layout/Layout.h"

namespace pelmora
{

namespace
{

// The member pointer picks the field to change and the rest keep their values; a node without a
// grid is left alone.
template <class T>
void SetOnGrid(Node& node, T GridSettings::*setting, T value)
{
    if (auto* grid = node.Get<GridLayout>())
    {
        GridSettings settings = grid->Settings();
        settings.*setting = value;
        grid->SetSettings(settings);
    }
}

} // namespace

void AspectDependentGridColumnCount::Apply(float value)
{
    // Interpolation gives fractions, so 3.4 columns become 3 and 3.6 become 4.
    SetOnGrid(GetNode(), &GridSettings::columns, static_cast<int>(std::nearbyint(value)));
}

void AspectDependentGridSpacing::Apply(Vec2 value)
{
    SetOnGrid(GetNode(), &GridSettings::spacing, value);
}

void AspectDependentGridSize::Apply(Vec2 value)
{
    SetOnGrid(GetNode(), &GridSettings::cellSize, value);
}

void AspectDependentSpacing::Apply(float value)
{
    if (auto* stack = GetNode().Get<StackLayout>())
        stack->SetSpacing(value);
}

void AspectDependentHorizontalPadding::Apply(Vec2 value)
{
    // Fractions are cut towards zero, so {12.9, 8.2} gives 12 on the left and 8 on the right; top
    // and bottom are kept.
    const auto padded = [value](Insets padding) {
        return Insets{std::trunc(value.x), padding.top, std::trunc(value.y), padding.bottom};
    };
    if (auto* stack = GetNode().Get<StackLayout>())
        stack->SetPadding(padded(stack->Settings().padding));
    if (const auto* grid = GetNode().Get<GridLayout>())
        SetOnGrid(GetNode(), &GridSettings::padding, padded(grid->Settings().padding));
}

void AspectDependentLayoutElement::UpdateInternal()
{
    // An axis that is not driven counts as 0, so it cannot win the maximum below over a positive
    // size.
    const auto driven = [](const Sizes& sizes) {
        const Vec2 size = LookUp(sizes.values, Aspect());
        return Vec2{sizes.width ? size.x : 0, sizes.height ? size.y : 0};
    };
    const Vec2 preferred = driven(_prefferedSizes);
    const Vec2 minimum = driven(_minSizes);

    auto& item = GetNode().Ensure<LayoutItem>();
    // A preferred width of 300 with a minimum of 340 gives 340. An axis that neither table drives
    // is not touched.
    if (_prefferedSizes.width || _minSizes.width)
        item.SetWidth(std::max(preferred.x, minimum.x));
    if (_prefferedSizes.height || _minSizes.height)
        item.SetHeight(std::max(preferred.y, minimum.y));
}

} // namespace pelmora
