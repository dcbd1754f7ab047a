#pragma once

#include "engine/scene/Templates.h"
#include "ui/lists/BaseInfoView.h"

#include <optional>
#include <unordered_set>

namespace pelmora
{

class DynamicScrollSwapper;
class ScrollView;

struct ListSettings
{
    /// Room above the first row, which `Header()` fills, and below the last.
    float topOffset = 12;
    float bottomOffset = 66;
    bool enableDynamicScroll = true;
};

/// A scroll view that shows any number of records through a small pool of cells, moved and refilled as it scrolls.
/// This is the half that knows nothing of the records; see `BaseDynamicLibrary`.
class RecyclingList : public Component
{
public:
    static constexpr int PoolSize = 14;

    /// Raised whenever the scroll position has been checked.
    Event<> OnScrolled;
    Event<> OnScrollCompleted;
    Event<> OnEndScrollLength;

    ScrollView& Scroll() const { return *_scroll; }
    /// The room above the first row. What is put there scrolls with the list, and stays when the list is empty.
    Node& Header() const { return *_header; }
    void SetTopOffset(float offset);
    /// Shown exactly while the list is empty.
    void SetEmptyState(Node& emptyLevels) { _emptyLevels = emptyLevels.SetActive(false); }

    /// The keys of the records that carry the "new" mark, read as cells are filled.
    void SetNewItemsHashSet(const std::vector<std::string>& keys) { _newItems = {keys.begin(), keys.end()}; }
    /// Refills every cell.
    void UpdateAll();
    /// Empties every cell, until the list is initialised, updated or moved to the top.
    void Deactivate();
    void MoveToTop();
    Vec2 GetScrollOffset() const;

    /// The first layout has finished.
    bool Inited() const { return _inited; }
    /// The pitch of the cells.
    Vec2 CellSize() const { return _cellSize; }

protected:
    /// Two columns of squares, or one column of tiles with that width over height.
    struct Shape
    {
        int poolSize = PoolSize;
        std::optional<float> tileAspect;
    };

    RecyclingList(Template<InfoView> cellTemplate, Shape shape, ListSettings settings);

    void OnCreated() override;
    void OnResized() override;

    virtual int Count() const = 0;
    virtual const std::string& KeyAt(int index) const = 0;
    virtual void Bind(InfoView& cell, int index) = 0;

    /// Shows the current records, from the one with that key, as soon as the list has a width.
    void Show(std::string startKey, bool addButtonAtFirst);

    std::vector<Ref<InfoView>> PoolImageViews;

private:
    Routine CoWaitRectSize(std::string startKey);
    void LayOut(int startRow);
    void Relayout();
    void InitializePoolImageViews();
    void Scrolled();
    void OnSetViewImage(InfoView& cell, int index);
    int WindowStart() const;
    int Columns() const { return _shape.tileAspect ? 1 : 2; }
    int FreeSlots() const { return AddButtonAtFirst ? 1 : 0; }

    Template<InfoView> _cellTemplate;
    Shape _shape;
    ListSettings _settings;

    Ref<ScrollView> _scroll;
    Ref<DynamicScrollSwapper> _dynamicScrollSwapper;
    Ref<Node> _header;
    Ref<Node> _contentWrapper;
    Ref<Node> _emptyLevels;

    std::optional<DynamicList<InfoView>> InfoViews;
    std::unordered_set<std::string> _newItems;
    /// Not the component's own host, which would stop the layout of a list that is hidden meanwhile.
    RoutineRunner _layoutHost;
    Vec2 _cellSize;
    float _laidOutWidth = 0;
    bool AddButtonAtFirst = false;
    bool _inited = false;
    bool _showing = false;
};

} // namespace pelmora
