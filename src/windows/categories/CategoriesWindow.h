#pragma once

#include "engine/core/OrderedMap.h"
#include "ui/windows/BaseWindowAnimatedPos.h"

namespace pelmora
{

class ActiveSwitcher;
class ButtonWithLabel;
class ColorSwitcher;
class ScrollView;

/// One line of the list of categories.
class CategoriesWindowItem : public Component
{
public:
    /// A full list shows eight lines and half of the ninth, so that it plainly goes on.
    static constexpr float Height = 124;

    void Initialize(std::string title, Callback onClick);
    void Select() { SetSelected(true); }
    void Deselect() { SetSelected(false); }

protected:
    void OnCreated() override;

private:
    void SetSelected(bool selected);

    Ref<ButtonWithLabel> _button;
    Ref<ColorSwitcher> _colorSwitcher;
    Ref<ActiveSwitcher> _activeSwitcher;
};

/// Lists every category, with the current one marked and in view. It grows with the list up to `MAX_HEIGHT`.
class CategoriesWindow : public BaseWindowAnimatedPos
{
public:
    static constexpr float MAX_HEIGHT = 1308;

    /// `onSelect` gets the key of the category that the player picks.
    void Initialize(std::function<void(const std::string&)> onSelect);
    void OnHidden() override;

protected:
    void Build() override;

private:
    void BuildEntries();
    void Select(const std::string& key);
    void OnChosen(const std::string& key);

    Ref<Node> _windowContent;
    Ref<ScrollView> _scrollRect;
    OrderedMap<std::string, Ref<CategoriesWindowItem>> _buttons;
    std::function<void(const std::string&)> _onSelect;
};

} // namespace pelmora
