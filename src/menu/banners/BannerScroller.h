#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

// UNBUILT
class BannerScroller : public Component
{
public:
    void Activate() {}
};

} // namespace pelmora
