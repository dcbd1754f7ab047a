/*
 * Turns a day's date, progress and selection into the nodes its cell shows and the colour of its
 * number. Init and SetSelected store these inputs, and UpdateView derives the whole look from them
 * and from today's date.
 */
#include "menu/daily/calendar/DailyDay.h"

#include "ui/kit/Kit.h"

namespace pelmora
{

void DailyDay::Init(DateTime date, int progress, int pictureCount, bool isSelectedMonth)
{
    _dateTime = date;
    _progress = progress;
    _pictureCount = pictureCount;
    _isSelectedMonth = isSelectedMonth;
    _isSelected = false;
    _title->SetText(std::to_string(date.Day()));
    GetNode().SetName(isSelectedMonth ? "Day." + _title->Text() : "OtherDay");
    UpdateView();
}

void DailyDay::SetSelected(bool selected)
{
    if (std::exchange(_isSelected, selected) != selected)
        UpdateView();
}

void DailyDay::UpdateView()
{
    const bool isOpen = _isSelectedMonth && !IsLocked();
    const bool isCompleted = isOpen && _progress >= _pictureCount;
    const bool isPlayable = isOpen && !isCompleted;
    const bool isStarted = isPlayable && _progress > 0;
    const bool showsSelected = isPlayable && _isSelected;

    // A locked day stays tappable, while a completed, already selected or other-month day does
    // not.
    _button->SetInteractable(IsLocked() || (isPlayable && !_isSelected));
    _locked->SetActive(IsLocked());
    _completed->SetActive(isCompleted);
    _selected->SetActive(showsSelected);
    _selectedProgress->SetActive(isStarted && _isSelected);
    _inProgress->SetActive(isStarted && !_isSelected);
    if (isStarted)
    {
        _selectedProgressText->SetText(fmt::format("{}/{}", _progress, _pictureCount));
        // A started day has 0 < _progress < _pictureCount, so the division is never by zero; 3 of
        // 4 gives "3/4" and a fill of 0.75.
        _fillProgress->SetFillAmount(static_cast<float>(_progress) / static_cast<float>(_pictureCount));
    }
    _title->GetNode().SetActive(!isCompleted);
    kit::Paint(*_title, TitleColor(showsSelected));
}

ThemedColor DailyDay::TitleColor(bool showsSelected) const
{
    // Checked first, so that today keeps its colour even in the grid of a neighbouring month.
    if (_dateTime == DateTime::Today() && _pictureCount > 0 && !_isSelected)
        return CurrentDayColor;
    if (!_isSelectedMonth)
        return OtherMonthColor;
    if (IsLocked())
        return LockedColor;
    return showsSelected ? SelectedColor : CurrentMonthColor;
}

} // namespace pelmora
