#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "menu/banners/IBanner.h"

namespace pelmora
{

/// A banner that is the component `Base` and shows on that component's node. Its update counts as finished once it
/// says so with `SetViewUpdated`.
template <class Base = Component>
class CarouselBanner : public Base, public IBanner
{
public:
    using Base::Base;

    Node& RectTransform() const override { return this->GetNode(); }
    bool IsViewUpdate() const override { return _isViewUpdate; }

protected:
    void SetViewUpdated(bool finished) { _isViewUpdate = finished; }

private:
    bool _isViewUpdate = false;
};

} // namespace pelmora
