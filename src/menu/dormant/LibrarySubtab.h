#pragma once

#include "menu/TabScreen.h"
#include "menu/subtabs/Subtab.h"
#include "progress/ProgressTypes.h"

#include <vector>

namespace pelmora
{

class DynamicLibrary;
class ScrollView;

enum class LibraryTabs
{
    All,
    Bonus,
    InProgress,
    Completed,
    /// Has no subtab.
    Filtered
};

/// One grid of pictures on `LibraryTab`. It is refilled when it is next shown after its pictures may have changed.
class LibrarySubtab : public Subtab
{
public:
    using Pictures = std::vector<LevelInfoPtr>;

    virtual LibraryTabs Tab() const = 0;
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    void MoveToTop() override;
    virtual void OnElementClicked(const LevelInfoPtr& picture);
    /// Does nothing while the grid is up to date.
    void RefreshLibrary();

    ScrollView& Scroll() const;

protected:
    explicit LibrarySubtab(TabScreen screen) : _screen(screen) {}

    void OnCreated() override;
    virtual void FillGrid() = 0;

    void MarkDirty() { _needUpdate = true; }
    /// What the grid says while it has no pictures.
    void SetEmptyState(const char* emoji, const char* title, const char* text);
    /// The oldest first; equal dates keep their order.
    static void SortByDate(Pictures& pictures);
    /// Fills the grid with both lists by date, daily pictures left out.
    void ShowByDate(Pictures library, const Pictures& collections);

    Ref<DynamicLibrary> _dynamicLibrary;

private:
    TabScreen _screen;
    bool _needUpdate = true;
};

} // namespace pelmora
