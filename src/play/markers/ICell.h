#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"

#include <memory>

namespace pelmora
{

class Zone;

/// A difference on one of the two pictures, as the rules see it.
class ICell : public virtual Object
{
public:
    /// Its twin on the other picture.
    virtual ICell* Pair() const = 0;
    virtual void Complete(Color color) = 0;
    virtual void Show(Color color) = 0;
    virtual void Hide() = 0;
    virtual void StartHintAnimation() = 0;
    virtual void StopHintAnimation() = 0;
    virtual const std::shared_ptr<pelmora::Zone>& Zone() const = 0;
};

} // namespace pelmora
