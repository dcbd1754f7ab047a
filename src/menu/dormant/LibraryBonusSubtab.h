#pragma once

#include "menu/dormant/LibrarySubtab.h"

namespace pelmora
{

class BonusBadge;
class PlusMoreButton;

/// The bonus pictures that the player has unlocked, and the rewards of finished collections.
class LibraryBonusSubtab : public LibrarySubtab
{
public:
    LibraryBonusSubtab() : LibrarySubtab(TabScreen::bonus) {}

    LibraryTabs Tab() const override { return LibraryTabs::Bonus; }
    void OnActivate(bool silent) override;
    void OnElementClicked(const LevelInfoPtr& picture) override;

    void SetBadge(BonusBadge& badge);

protected:
    void OnCreated() override;
    void FillGrid() override;

private:
    Ref<Node> _findMoreButton;
    Ref<PlusMoreButton> _plusMoreButton;
    Ref<BonusBadge> _bonusBadge;
};

} // namespace pelmora
