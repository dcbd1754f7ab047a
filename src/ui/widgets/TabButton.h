#pragma once

#include "ui/kit/Buttons.h"
#include "ui/widgets/AButtonBadge.h"

namespace pelmora
{

/// A tab: a title, perhaps under an icon, whose colours follow whether it is the open one.
class TabButton : public kit::TapButton
{
public:
    struct Look
    {
        kit::Words title;
        /// With a glyph of the icon font it is a tab of the bottom bar; without, a line of text as wide as its title.
        std::string icon;
    };

    /// Between the titles of two tabs of the bar, however long they are in a language: they shrink rather than meet.
    static constexpr float TitleGap = 28;

    explicit TabButton(Look look) : _look(std::move(look)) {}

    bool ActiveTab() const { return _activeTab; }
    void SetActiveTab(bool active);
    void SetBadge(AButtonBadge& badge) { _badge = badge; }

    Label& Title() const { return *_buttonTitle; }
    /// Where a badge belongs: the icon's node, or else the title's.
    Node& BadgeHolder() const;

protected:
    void OnCreated() override;

private:
    void BuildBarTab();
    void BuildTextTab();
    /// The colours of an open or a closed tab; an open one also takes its badge down.
    void UpdateState();
    void ApplyColors(bool pressed);

    Look _look;
    Ref<Label> _buttonTitle;
    Ref<Image> _icon;
    Ref<Node> _highlight;
    Ref<AButtonBadge> _badge;
    bool _activeTab = false;
};

} // namespace pelmora
