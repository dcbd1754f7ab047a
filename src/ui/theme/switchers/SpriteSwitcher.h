#pragma once

#include "engine/render/Sprite.h"
#include "ui/theme/switchers/AThemeSwitcher.h"

namespace pelmora
{

/// Gives the image on its node a sprite for each state.
class SpriteSwitcher : public ASwitcher
{
public:
    SpriteSwitcher(Sprite activated, Sprite deactivated)
        : _activatedSprite(std::move(activated)), _deactivatedSprite(std::move(deactivated))
    {}

protected:
    void OnSwitched() override;

private:
    Sprite _activatedSprite;
    Sprite _deactivatedSprite;
};

/// Gives the image on its node a sprite for each theme.
class ThemeSpriteSwitcher : public AThemeSwitcher
{
public:
    explicit ThemeSpriteSwitcher(Themed<Sprite> sprites) : _sprites(std::move(sprites)) {}

protected:
    void OnSwitched() override;

private:
    Themed<Sprite> _sprites;
};

} // namespace pelmora
