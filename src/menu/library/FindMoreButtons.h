#pragma once

#include "ui/kit/Buttons.h"

namespace pelmora
{

class RecyclingList;

/// The room that a grid leaves under its last row for `FindMoreFooter`.
constexpr float FindMoreFooterHeight = kit::ButtonHeight + 110;

/// Opens the game's page on the social network, where more pictures are given away.
kit::PillButton& FindMoreButton(Node& parent);
/// The same button under the last row of a grid.
Node& FindMoreFooter(RecyclingList& grid);

/// The same offer as a tile in the free first slot of a grid. Add it to the grid's header.
class PlusMoreButton : public kit::TapButton
{
public:
    explicit PlusMoreButton(RecyclingList& grid);

    /// Call it once the grid has been initialised; later changes of width are followed.
    void FitFirstSlot();

protected:
    void OnCreated() override;

private:
    Ref<RecyclingList> _grid;
};

} // namespace pelmora
