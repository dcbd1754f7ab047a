#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Node.h"
#include "ui/theme/Themed.h"

namespace pelmora
{

class Button;
class Image;
class Label;

/// One day of the calendar: its number, and how far the player has got with its pictures.
class DailyDay : public Component
{
public:
    // The dark theme's colours, and each colour for both themes.
    static constexpr Color CurrentMonthColorDark = Color::White();
    static constexpr Color OtherMonthColorDark = Color::FromBytes(0xA0, 0xA3, 0xB1, 51);
    static constexpr Color LockedColorDark = Color::Hex(0x63656C);
    static constexpr ThemedColor CurrentMonthColor{Color::Hex(0x1E1E1E), CurrentMonthColorDark};
    static constexpr ThemedColor OtherMonthColor{Color::FromBytes(0x31, 0x2C, 0x49, 38), OtherMonthColorDark};
    static constexpr ThemedColor LockedColor{Color::Hex(0xA0A3B1), LockedColorDark};
    static constexpr ThemedColor SelectedColor{Color::White(), Color::White()};
    static constexpr ThemedColor CurrentDayColor{Color::Hex(0x7269FF), Color::Hex(0x7269FF)};

    /// `progress` of the day's `pictureCount` pictures are finished.
    void Init(DateTime date, int progress, int pictureCount, bool isSelectedMonth);
    void SetSelected(bool selected);
    /// Forgets the selection without redrawing.
    void Dispose() { _isSelected = false; }

    DateTime Date() const { return _dateTime; }
    /// It has no pictures, or has not come yet.
    bool IsLocked() const { return _isSelectedMonth && (_pictureCount == 0 || _dateTime > DateTime::Today()); }

protected:
    void OnCreated() override;
    /// Shrinks the discs in a calendar whose weeks are too short for them, so that weeks never touch.
    void OnResized() override;

private:
    void UpdateView();
    ThemedColor TitleColor(bool showsSelected) const;

    Ref<Label> _title;
    Ref<Button> _button;
    Ref<Node> _selected;
    Ref<Node> _selectedProgress;
    Ref<Label> _selectedProgressText;
    Ref<Node> _inProgress;
    Ref<Image> _fillProgress;
    Ref<Node> _locked;
    Ref<Node> _completed;

    DateTime _dateTime;
    int _progress = 0;
    int _pictureCount = 0;
    bool _isSelectedMonth = false;
    bool _isSelected = false;
};

} // namespace pelmora
