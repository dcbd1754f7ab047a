/*
 * Shows a list through a fixed pool of cells that are moved and refilled as the content scrolls.
 * `Show` waits for a width, then `LayOut` measures the cells, builds the pool on its first run and
 * passes the row count to the scroll tracker. The tracker reports back to `Scrolled`, which shifts
 * the pool, and `OnSetViewImage` fills and places a cell. `_inited` holds off work until the first
 * layout, and `_showing` keeps scroll reports from filling cells during a layout or after
 * `Deactivate`.
 */
#include "ui/lists/RecyclingList.h"

#include "engine/canvas/graphics/Mask.h"
#include "ui/kit/Tokens.h"
#include "ui/lists/DynamicScrollSwapper.h"

namespace pelmora
{

namespace
{

constexpr float GridMargins = 30;
constexpr float GridSpacing = 33;
constexpr float TileSpacing = 30;

} // namespace

RecyclingList::RecyclingList(Template<InfoView> cellTemplate, Shape shape, ListSettings settings)
    : _cellTemplate(std::move(cellTemplate)), _shape(shape), _settings(settings)
{}

void RecyclingList::OnCreated()
{
    Node& view = GetNode().AddChild<Mask>("Scroll").GetNode();
    Node& content = view.AddChild("Content").DockTop(_settings.topOffset);
    _contentWrapper = content.AddChild("Cells").DockTop(0);
    _header = content.AddChild("Header").DockTop(_settings.topOffset);
    _scroll = view.Add<ScrollView>(ScrollView::Settings{}).SetContent(content);

    _dynamicScrollSwapper = view.Add<DynamicScrollSwapper>();
    _dynamicScrollSwapper->OnScrolled.Subscribe(this, &RecyclingList::Scrolled);
    _dynamicScrollSwapper->OnScrollCompleted.Subscribe(this, [this] { OnScrollCompleted.Raise(); });
    _dynamicScrollSwapper->OnEndScrollLength.Subscribe(this, [this] { OnEndScrollLength.Raise(); });
}

void RecyclingList::Show(std::string startKey, bool addButtonAtFirst)
{
    AddButtonAtFirst = addButtonAtFirst;
    if (_emptyLevels)
        _emptyLevels->SetActive(Count() == 0);
    _contentWrapper->SetActive(Count() > 0);
    // A layout still waiting for its width is dropped, so the latest start key wins.
    _layoutHost.StopAllRoutines();
    _layoutHost.StartRoutine(CoWaitRectSize(std::move(startKey)));
}

Routine RecyclingList::CoWaitRectSize(std::string startKey)
{
    co_await Until([this] { return GetNode().Width() > 0; });

    int start = 0;
    while (!startKey.empty() && start < Count() && KeyAt(start) != startKey)
        ++start;
    // `LayOut` moves the scroll position, which calls `Scrolled`; with the flag down that call
    // fills nothing, and `UpdateAll` fills the cells once at the end. A key that was not found
    // starts at row 0.
    _showing = false;
    LayOut(start < Count() ? start / Columns() : 0);
    _inited = true;
    UpdateAll();
}

void RecyclingList::LayOut(int startRow)
{
    _laidOutWidth = GetNode().Width();
    const float spacing = _shape.tileAspect ? TileSpacing : GridSpacing;
    // A grid 1080 wide gives square cells of (1080 - 30) / 2 - 33 = 492 and a pitch of 525.
    const float width =
        _shape.tileAspect ? _laidOutWidth - 2 * kit::Margin : (_laidOutWidth - GridMargins) / 2 - spacing;
    const Vec2 cell{width, width / _shape.tileAspect.value_or(1)};
    _cellSize = cell + Vec2{_shape.tileAspect ? 0 : spacing, spacing};

    InitializePoolImageViews();
    for (const Ref<InfoView>& view : PoolImageViews)
        view->GetNode().SetAnchor(Anchor::Top).SetPivot(Anchor::Top).SetSize(cell);

    // Rounds up to whole rows: five records and one free slot in two columns give (5 + 1 + 1) / 2
    // = 3.
    const int rows = (Count() + FreeSlots() + Columns() - 1) / Columns();
    _dynamicScrollSwapper->Initialize(rows, spacing, _shape.poolSize / Columns(), startRow, _settings.topOffset,
                                      _settings.bottomOffset, cell.y);
}

void RecyclingList::InitializePoolImageViews()
{
    // The pool is built once; later layouts only resize its cells.
    if (InfoViews)
        return;
    for (int i = 0; i < _shape.poolSize; ++i)
    {
        InfoView& cell = _cellTemplate(*_contentWrapper);
        cell.AddDynamicScrollSwapper(*_dynamicScrollSwapper);
        cell.InitActionSetView([this](InfoView& view, int index) { OnSetViewImage(view, index); });
        PoolImageViews.push_back(cell);
    }
    InfoViews.emplace(PoolImageViews, Count());
}

void RecyclingList::OnResized()
{
    if (GetNode().Width() > 0 && GetNode().Width() != _laidOutWidth)
        Relayout();
}

void RecyclingList::SetTopOffset(float offset)
{
    if (std::exchange(_settings.topOffset, offset) == offset)
        return;
    _header->SetHeight(offset);
    Relayout();
}

void RecyclingList::Relayout()
{
    if (!_inited)
        return;
    // The position and the old pitch are read before `LayOut` replaces them. Only the part past
    // the header grows with the cells: at 1012 with an offset of 12, halving the pitch gives 1012
    // + 1000 * (0.5 - 1) = 512.
    const float position = _dynamicScrollSwapper->GridPosition();
    const float pastHeader = std::max(position - _settings.topOffset, 0.0f);
    const float oldPitch = _cellSize.y;
    const bool wasShowing = std::exchange(_showing, false);

    LayOut(0);
    _dynamicScrollSwapper->SetGridPosition(position + pastHeader * (_cellSize.y / oldPitch - 1));
    if (wasShowing)
        UpdateAll();
}

int RecyclingList::WindowStart() const
{
    // When the pool can hold the whole list, the window stays at 0 and no cell has to move.
    if (Count() <= _shape.poolSize)
        return 0;
    // Turns a row into a record index. With two columns and a free slot, row 3 starts at record 3
    // * 2 - 1 = 5, and row 0 would give -1, hence the limit.
    return std::max(_dynamicScrollSwapper->CurrentIndex() * Columns() - FreeSlots(), 0);
}

void RecyclingList::Scrolled()
{
    if (!_showing || !_settings.enableDynamicScroll)
        return;

    const int start = WindowStart();
    // After a jump of a whole pool or more, no cell holds a record that is still wanted, so all
    // are refilled at once.
    if (std::abs(start - InfoViews->StartIndex()) >= _shape.poolSize)
        UpdateAll();
    while (InfoViews->StartIndex() > start)
        InfoViews->FromEndToStart();
    while (InfoViews->StartIndex() < start)
        InfoViews->FromStartToEnd();
    OnScrolled.Raise();
}

void RecyclingList::OnSetViewImage(InfoView& cell, int index)
{
    if (index >= Count())
        return cell.Deactivate();

    Bind(cell, index);
    cell.SetNewIndicator(_newItems.contains(KeyAt(index)));
    cell.Activate();

    // The free slot shifts each record by one. In the 1080 grid with an offset of 12, record 4
    // takes slot 5, which is column 1 of row 2: x is 525 * 0.5 = 262.5 and y is -12 - 525 * 2 =
    // -1062.
    const int slot = index + FreeSlots();
    const float fromCenter = static_cast<float>(slot % Columns()) - static_cast<float>(Columns() - 1) / 2;
    cell.ResetPosition(
        {_cellSize.x * fromCenter, -_settings.topOffset - _cellSize.y * static_cast<float>(slot / Columns())});
}

void RecyclingList::UpdateAll()
{
    if (!_inited)
        return;
    _showing = true;
    InfoViews->Initialize(WindowStart(), Count());
}

void RecyclingList::Deactivate()
{
    // A pending layout would end in `UpdateAll` and fill the cells again.
    _layoutHost.StopAllRoutines();
    _showing = false;
    if (InfoViews)
        InfoViews->Deactivate();
}

void RecyclingList::MoveToTop()
{
    if (!_inited)
        return;
    // Scrolls first, because `UpdateAll` takes its window from the tracker's row.
    _dynamicScrollSwapper->MoveToStart();
    if (!_showing)
        UpdateAll();
}

Vec2 RecyclingList::GetScrollOffset() const
{
    return _dynamicScrollSwapper->GetScrollOffset();
}

} // namespace pelmora
