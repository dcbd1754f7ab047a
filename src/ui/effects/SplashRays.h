#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// Spreads copies of one ray evenly around its node.
class SplashRays : public Component
{
public:
    /// Builds one ray under the parent, with its pivot at the hub, and returns it.
    using RayTemplate = std::function<Node&(Node& parent)>;

    SplashRays(RayTemplate ray, int rayCount) : _ray(std::move(ray)), _rayCount(rayCount) {}

protected:
    void OnCreated() override;

private:
    RayTemplate _ray;
    int _rayCount;
};

} // namespace pelmora
