#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace pelmora
{

/// The line that slides under the chosen one of a row of tabs. Add it to the row, whose layout leaves it alone:
/// `row.AddChild<SelectController>("Underline").Initialize({first.GetNode(), second.GetNode()})`.
class SelectController : public Component
{
public:
    /// The tabs, which are its siblings.
    void Initialize(std::vector<Ref<Node>> targets) { _targets = std::move(targets); }
    /// Moves in the next frame, once the row is laid out. An index without a tab is ignored.
    void Set(int index, bool fast);

protected:
    void OnCreated() override;

private:
    Routine MoveTo(Ref<Node> target, bool fast);

    std::vector<Ref<Node>> _targets;
    /// Not the component's own host, so that a move survives the page being hidden.
    RoutineRunner _routines;
    Sequence _sequence;
};

} // namespace pelmora
