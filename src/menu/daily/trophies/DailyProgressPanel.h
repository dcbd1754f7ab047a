#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"

#include <array>

namespace pelmora
{

class DailyLibrary;
class Label;

/// A month's way to its three trophies: one track, with a stretch that leads to each.
class DailyProgressPanel : public Component
{
public:
    void Initialize(DateTime date, DailyLibrary& library);

protected:
    void OnCreated() override;

private:
    struct Stretch
    {
        Ref<Node> fill;
        Ref<Node> rewardActivated;
        Ref<Node> rewardDeactivated;
        Ref<Label> days;
    };

    std::array<Stretch, 3> _stretches;
};

} // namespace pelmora
