#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// One of the views that a menu page switches between.
class Subtab : public Component
{
public:
    void Activate(bool silent) { OnActivate(silent); }
    void Deactivate() { OnDeactivate(); }
    /// Hides it without `OnDeactivate`.
    void DeactivateInstant() { GetNode().SetActive(false); }

    virtual void OnActivate(bool /*silent*/) { GetNode().SetActive(true); }
    virtual void OnDeactivate() { GetNode().SetActive(false); }
    /// Its button was pressed while it was showing.
    virtual void DoubleClick() { MoveToTop(); }
    virtual void MoveToTop() {}
};

} // namespace pelmora
