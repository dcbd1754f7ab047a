#pragma once

#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

/// Shows some nodes only in the activated state, and optionally others only in the deactivated one.
class ActiveSwitcher : public ASwitcher
{
public:
    explicit ActiveSwitcher(std::vector<Ref<Node>> activated, std::vector<Ref<Node>> deactivated = {})
        : _activated(std::move(activated)), _deactivated(std::move(deactivated))
    {}

protected:
    void OnSwitched() override;

private:
    std::vector<Ref<Node>> _activated;
    std::vector<Ref<Node>> _deactivated;
};

/// Shows its node in one theme only.
class ThemeActiveSwitcher : public AThemeSwitcher
{
public:
    explicit ThemeActiveSwitcher(Themed<bool> actives = {true, false}) : _actives(actives) {}

protected:
    void OnSwitched() override;

private:
    Themed<bool> _actives;
};

} // namespace pelmora
