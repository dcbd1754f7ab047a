#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Marks a node that only developers may see, and so hides it.
class DevOnlyObject : public Component
{
protected:
    void OnCreated() override { GetNode().SetActive(false); }
};

/// The same, for a node that belongs to development or to promotional builds.
class DevElement : public DevOnlyObject
{
public:
    explicit DevElement(bool isDev = true, bool isPromo = false) : dev(isDev), promo(isPromo) {}

    const bool dev;
    const bool promo;
};

/// The root of a developer panel.
class DevMenu : public Component
{
public:
    /// With the key of the level to move to.
    static Event<const std::string&> OnClickMoveToLevelHandler;
};

} // namespace pelmora
