#pragma once

#include "engine/core/Ref.h"

#include <algorithm>
#include <vector>

namespace pelmora
{

/// A view that a `DynamicList` recycles.
class IDynamicItem : public virtual Object
{
public:
    /// It now stands for the item at `index`, which may lie past the end of the list.
    virtual void OnSetView(int index) = 0;
    virtual void Deactivate() = 0;
};

/// Lets a few views stand for a long list: the view that leaves one end of the window moves to the other
/// and is told its new index. Where the views are placed is their owner's business.
template <class T>
class DynamicList
{
public:
    /// `views` is reordered in place, and must outlive this.
    DynamicList(std::vector<Ref<T>>& views, int sizeOfFullList)
        : _list(&views), _count(static_cast<int>(views.size())), _sizeOfFullList(sizeOfFullList)
    {}

    /// In the order of the window.
    const std::vector<Ref<T>>& Items() const { return *_list; }
    int Count() const { return _count; }
    int StartIndex() const { return _startIndex; }

    /// A size below 1 keeps the old one. A list that fits the window always starts at 0.
    void Initialize(int startIndex, int newSizeOfFullList)
    {
        if (newSizeOfFullList >= 1)
            _sizeOfFullList = newSizeOfFullList;
        _startIndex = _count < _sizeOfFullList ? startIndex : 0;
        UpdateViews();
    }

    void UpdateViews()
    {
        for (int i = 0; i < _count; ++i)
            _list->at(i)->OnSetView(_startIndex + i);
    }

    void Deactivate()
    {
        for (int i = 0; i < _count; ++i)
            _list->at(i)->Deactivate();
    }

    /// Moves the window one item towards the start; false when it is there already.
    bool FromEndToStart()
    {
        if (_list->empty() || _startIndex < 1)
            return false;
        std::rotate(_list->begin(), _list->end() - 1, _list->end());
        _list->front()->OnSetView(--_startIndex);
        return true;
    }

    /// Moves the window one item towards the end. Only the owner's scroll range stops it.
    bool FromStartToEnd()
    {
        if (_list->empty())
            return false;
        std::rotate(_list->begin(), _list->begin() + 1, _list->end());
        _list->back()->OnSetView(++_startIndex + _count - 1);
        return true;
    }

private:
    std::vector<Ref<T>>* _list;
    int _count;
    int _sizeOfFullList;
    int _startIndex = 0;
};

} // namespace pelmora
