#pragma once

#include "menu/dormant/LibrarySubtab.h"
#include "menu/subtabs/SubtabController.h"

namespace pelmora
{

/// Switches the subtabs of `LibraryTab`, and has the current one refreshed when the catalogue changes.
class LibrarySubtabController : public SubtabControllerOf<LibraryTabs>
{
protected:
    void OnCreated() override;
    /// Here only the tab bar scrolls a grid back to its top.
    void OnReselected() override {}

private:
    void OnLibraryUpdated();
};

} // namespace pelmora
