#pragma once

#include "engine/scene/Container.h"
#include "progress/ProgressTypes.h"
#include "ui/views/MenuWindowTab.h"

namespace pelmora
{

class DynamicLibrary;
class Label;
class Menu;

/// A menu page with the pictures of one category. The library's category strip does its job, so the menu has no way
/// here.
class CategoryWindow : public MenuWindowTab
{
public:
    /// The category of the next activation. Without a known one, the page stays as it is.
    static void Initialize(std::string key);

    MenuWindowTabType TabType() const override { return MenuWindowTabType::Category; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    virtual void OnElementClicked(const LevelInfoPtr& picture);

protected:
    void OnCreated() override;

private:
    Inject<Menu> _menu;
    Ref<DynamicLibrary> _dynamicLibrary;
    Ref<Label> _titleText;
};

} // namespace pelmora
