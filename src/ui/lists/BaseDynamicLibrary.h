#pragma once

#include "engine/core/Threads.h"
#include "ui/lists/RecyclingList.h"

#include <utility>

namespace pelmora
{

/// A recycling list of TInfo records in TView cells. It fills its node.
template <class TInfo, class TView = BaseInfoView<TInfo>>
class BaseDynamicLibrary : public RecyclingList
{
public:
    using Record = std::shared_ptr<TInfo>;

    /// Shows the records, scrolled to the one with `startKey`. With `addButtonAtFirst` the first slot stays free.
    void Initialize(std::vector<Record> records, std::function<void(Record)> elementClicked, std::string startKey = {},
                    bool reorder = false, bool addButtonAtFirst = false)
    {
        // The records are plain data, and a large library's take milliseconds to let go of.
        Workers::Release(std::exchange(_infos, std::move(records)));
        ElementClicked = std::move(elementClicked);
        if (reorder)
            Reorder();
        Show(std::move(startKey), addButtonAtFirst);
    }

    const std::vector<Record>& Infos() const { return _infos; }

    /// Refills the cells that show this record.
    void UpdateView(Record record)
    {
        for (const Ref<InfoView>& cell : PoolImageViews)
        {
            if (TView& view = static_cast<TView&>(*cell); record && view.Info && IsSame(*view.Info, *record))
            {
                view.Init(record);
                view.Activate(0);
            }
        }
    }

protected:
    BaseDynamicLibrary(Template<TView> cellTemplate, Shape shape, ListSettings settings)
        : RecyclingList(
              [this, cellTemplate](Node& parent) -> InfoView& {
                  TView& cell = cellTemplate(parent);
                  cell.OnClick.Subscribe(this, [this](Record record) { Call(ElementClicked, std::move(record)); });
                  return cell;
              },
              shape, settings)
    {}

    virtual void Reorder() {}

private:
    static bool IsSame(const TInfo& a, const TInfo& b)
    {
        if constexpr (std::equality_comparable<TInfo>)
            return a == b;
        else
            return &a == &b;
    }

    int Count() const override { return static_cast<int>(_infos.size()); }
    const std::string& KeyAt(int index) const override { return _infos[index]->Key(); }
    void Bind(InfoView& cell, int index) override { static_cast<TView&>(cell).Init(_infos[index]); }

    std::vector<Record> _infos;
    std::function<void(Record)> ElementClicked;
};

/// The template of a cell that needs no settings.
template <class TView>
TView& MakeCell(Node& parent)
{
    return parent.AddChild<TView>("Cell");
}

} // namespace pelmora
