/*
 * Wraps a `TabButton` of its own, made from a title, and passes on its click event and active
 * state.
 */
#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/TabButton.h"

namespace pelmora
{

/// A subtab of a page, as wide as its title: `row.AddChild<LibrarySubtabButton>("Subtab.Past", "events_past")`.
class LibrarySubtabButton : public Component
{
public:
    explicit LibrarySubtabButton(kit::Words title) : _title(std::move(title)) {}

    TabButton& Widget() const { return *_tabButton; }
    Event<>& OnClick() const { return _tabButton->OnClick; }
    bool ActiveTab() const { return _tabButton->ActiveTab(); }
    void SetActiveTab(bool active) { _tabButton->SetActiveTab(active); }

protected:
    // The widget exists only from here on, and the accessors dereference it; until then `_title`
    // holds the words for it.
    void OnCreated() override { _tabButton = GetNode().Add<TabButton>(TabButton::Look{.title = _title}); }

private:
    kit::Words _title;
    Ref<TabButton> _tabButton;
};

} // namespace pelmora
