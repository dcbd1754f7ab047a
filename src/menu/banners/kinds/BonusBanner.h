#pragma once

#include "menu/banners/CarouselBanner.h"

namespace pelmora
{

/// Invites the player to the game's social page, where bonus pictures are given away. It is always shown.
class BonusBanner : public CarouselBanner<>
{
public:
    void OnClick(const std::string& placement) override;
    void UpdateView() override { GetNode().SetActive(true); }
    bool IsViewUpdate() const override { return true; }
    bool IsPromotion() const override { return true; }

protected:
    void OnCreated() override;
};

} // namespace pelmora
