#pragma once

#include "menu/subtabs/Subtab.h"

namespace pelmora
{

class RecyclingList;
class ScrollView;

namespace kit
{
struct Words;
}

/// A view of the events page: a list that follows the catalogue while it is showing.
class EventsSubtab : public Subtab
{
public:
    enum class Tabs
    {
        Current,
        Last
    };

    virtual Tabs Tab() const = 0;
    virtual void RefreshLibrary() = 0;
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    void MoveToTop() override;

    RecyclingList& List() const { return *_list; }

protected:
    /// Takes the list, and says what stands in its place while it is empty.
    void SetList(RecyclingList& list, std::string emoji, const kit::Words& title, const kit::Words& text);
    void ShowEmpty(bool isEmpty);

private:
    Ref<RecyclingList> _list;
    Ref<Node> _emptyState;
    Ref<Node> _offlineState;
};

} // namespace pelmora
