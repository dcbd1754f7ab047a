#pragma once

#include "engine/scene/Node.h"
#include "ui/theme/Themed.h"

namespace pelmora
{

/// Applies a look when it is added and again whenever the theme changes, shown or not.
/// A switcher works on what its node carries, so add it after the graphic.
class AThemeSwitcher : public Component
{
public:
    /// Makes every switcher follow the theme from now on.
    static void Initialize();
    static void OnChangeTheme();

protected:
    void OnCreated() override;
    virtual void OnSwitched() = 0;
};

/// A switcher that also has two states, such as selected and not. It starts deactivated.
class ASwitcher : public AThemeSwitcher
{
public:
    bool State() const { return _isActive; }
    void SetState(bool active);
    void Switch() { SetState(!_isActive); }

private:
    bool _isActive = false;
};

} // namespace pelmora
