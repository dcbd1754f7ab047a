#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/AButtonBadge.h"

#include <string>

namespace pelmora
{

class TabButton;

/// A dot on a tab button, hidden until its kind decides to show it. Each kind says when that is, and what a tap on
/// the tab does to it: `button.GetNode().Add<EventsBadge>(button)`.
class TabBadge : public AButtonBadge
{
public:
    explicit TabBadge(TabButton& button, std::string dotName = "Badge");

    void DisableBadge() override { SetShown(false); }

protected:
    /// Puts the dot on the button and makes itself the button's badge.
    void OnCreated() override;

    TabButton& Button() const { return *_button; }
    void SetShown(bool shown) { _dot->SetActive(shown); }
    void StartDecision(Routine decision) { _host.StartRoutine(std::move(decision)); }

private:
    Ref<TabButton> _button;
    std::string _dotName;
    Ref<Node> _dot;
    /// Not the component's own host, which would drop the decision while the tab bar is hidden.
    RoutineRunner _host;
};

} // namespace pelmora
