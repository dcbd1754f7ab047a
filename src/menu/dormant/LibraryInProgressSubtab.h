#pragma once

#include "menu/dormant/LibrarySubtab.h"

namespace pelmora
{

/// The started pictures of the library and the collections. They go on without any gate.
class LibraryInProgressSubtab : public LibrarySubtab
{
public:
    LibraryInProgressSubtab() : LibrarySubtab(TabScreen::inProgress) {}

    LibraryTabs Tab() const override { return LibraryTabs::InProgress; }
    void OnElementClicked(const LevelInfoPtr& picture) override;

protected:
    void OnCreated() override;
    void FillGrid() override;
};

} // namespace pelmora
