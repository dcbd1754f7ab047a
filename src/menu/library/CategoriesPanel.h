#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"
#include "foundation/prefs/PrefsValue.h"

#include <string>

namespace pelmora
{

class CategoryPanelItem;
class Label;
class ScrollView;
class SelectController;
class WindowsManager;

/// The strip of category chips over the library's grid, and the keeper of the chosen category. It fills its node.
class CategoriesPanel : public Component
{
public:
    static constexpr int CATEGORIES_VERSION = 1;
    static constexpr float Height = 132;

    /// The format of the stored categories. Any but `CATEGORIES_VERSION` has them fetched again.
    static inline PrefsInt CategoriesVersion{"categories-version-key", CATEGORIES_VERSION};

    /// Empty until a strip has been initialised.
    static const std::string& CategoryKey();
    /// Ignores the current key and unknown ones. With `silence`, the strip only catches up at its next update.
    static void ChangeCategory(const std::string& key, bool silence);

    Event<const std::string&> OnChange;

    /// Follows the categories document until `Deactivate`.
    void Initialize();
    void UpdateView();
    void Deactivate();

protected:
    void OnCreated() override;

private:
    void Build();
    void AddChip(const std::string& key);
    void OpenList();
    void Select(const std::string& key);
    Routine ScrollTo(Ref<Node> chip);

    Inject<WindowsManager> _windowsManager;
    Ref<Label> _counterText;
    Ref<Node> _allCategoriesButton;
    Ref<SelectController> _selectController;
    Ref<ScrollView> _scrollRect;
    /// A chip stays for the run, even if a newer document drops its category.
    OrderedMap<std::string, Ref<CategoryPanelItem>> _items;
    RoutineHandle _centring;
    Tween _scrollTween;
};

} // namespace pelmora
