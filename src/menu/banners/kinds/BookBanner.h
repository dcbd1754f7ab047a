#pragma once

#include "engine/scene/Container.h"
#include "menu/banners/CarouselBanner.h"
#include "progress/ProgressTypes.h"

namespace pelmora
{

class Label;
class Menu;
class PreviewLoader;
class WindowsManager;

/// Offers the first collection that has started and is still locked.
class BookBanner : public CarouselBanner<>
{
public:
    void OnClick(const std::string& placement) override;
    void UpdateView() override;
    void Hide() override;

protected:
    void OnCreated() override;

private:
    void OnUpdateBooks();
    Routine CoUpdateView();
    /// The collection has been bought: it opens.
    void OnUnlocked(const std::string& key);

    Inject<WindowsManager> _windowsManager;
    Inject<Menu> _menu;
    Ref<Label> _nameText;
    Ref<PreviewLoader> _preview;
    BookInfoPtr _currentBook;
    RoutineHandle _coUpdateView;
};

} // namespace pelmora
