#pragma once

#include "ui/windows/BaseWindowAnimatedScaleAlpha.h"

namespace pelmora
{

class Image;
class Label;

/// Gives a free period of unlimited energy or lives, at most once a day. The period starts when the dialog has closed.
class GiftWindow : public BaseWindowAnimatedScaleAlpha
{
public:
    /// "Back" gifts greet a player who has been away; "end" gifts come on set days of play.
    enum class Type : std::uint8_t
    {
        BackEnergy,
        BackLives,
        EndEnergy,
        EndLives
    };

    enum class Placement : std::uint8_t
    {
        Library,
        Win
    };

    static constexpr char LAST_SHOWED_GIFT_DATE_PREF_KEY[] = "glsbg";
    static constexpr char LAST_SHOWED_BACK_TYPE_PREF_KEY[] = "glsbt";
    /// The minutes of the gift, as the counter shows them.
    static constexpr char COUNTER_TEMPLATE_KEY[] = "gift_window_counter";

    static bool IsTimeToShow(Type type, Placement placement);

    void Initialize(Type type, Callback onClosed, Placement placement);
    void OnShowed() override;
    void OnHidden() override;

protected:
    void Build() override;

private:
    void ShowKind(bool isEnergy);

    Ref<Label> _title;
    Ref<Label> _description;
    Ref<Label> _counter;
    Ref<Label> _buttonText;
    Ref<Image> _icon;
    Ref<Image> _glow;

    Callback _onClosed;
    /// Empty once the gift has been given.
    std::optional<Type> _type;
    int _rewardMinutes = 0;
    Tween _iconAnimation;
};

} // namespace pelmora
