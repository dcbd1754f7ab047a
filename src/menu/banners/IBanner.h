#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace pelmora
{

/// One page of the library's carousel. It counts as shown while its node is active.
class IBanner : public virtual Object
{
public:
    virtual Node& RectTransform() const = 0;
    virtual void OnClick(const std::string& placement) = 0;
    /// Shows or hides itself, by the next frame, and starts loading what it shows.
    virtual void UpdateView() = 0;
    /// Whether the last `UpdateView` has finished.
    virtual bool IsViewUpdate() const = 0;
    /// It advertises, rather than showing something to play.
    virtual bool IsPromotion() const { return false; }
    /// Hides it and lets go of everything, also in the middle of an update.
    virtual void Hide() { RectTransform().SetActive(false); }
};

} // namespace pelmora
