#pragma once

#include "menu/dormant/LibrarySubtab.h"

namespace pelmora
{

/// The finished pictures of the library and the collections.
class LibraryCompletedSubtab : public LibrarySubtab
{
public:
    LibraryCompletedSubtab() : LibrarySubtab(TabScreen::completed) {}

    LibraryTabs Tab() const override { return LibraryTabs::Completed; }

protected:
    void OnCreated() override;
    void FillGrid() override;
};

} // namespace pelmora
