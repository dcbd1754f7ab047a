/*
 * Steps through the pages that a subclass has built, keeping one of them active at a time.
 * OnStartShow returns to page 0, and OnNext goes forward through ShowPage until the last page,
 * then leaves.
 */
#include "windows/explanations/PagedExplanationWindow.h"

#include "engine/scene/Node.h"
#include "ui/localization/LocalizationText.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

int PagedExplanationWindow::PageCount() const
{
    return static_cast<int>(_scrollSnap->Children().size());
}

void PagedExplanationWindow::OnStartShow()
{
    ShowPage(0);
    MarkSeen();
}

void PagedExplanationWindow::ShowPage(int page)
{
    _currentElementIndex = page;
    for (int i = 0; i < PageCount(); ++i)
        _scrollSnap->Children()[i]->SetActive(i == page);
    ShowDots(page);

    // The last page swaps the button's text and hides the cross. With a single page this already
    // holds for page 0.
    const bool isLast = page == PageCount() - 1;
    LocalizationText::Set(*_titleText, fmt::format("{}_title_{}", _keyPrefix, TextNumber(page)));
    LocalizationText::Set(*_descriptionText, fmt::format("{}_description_{}", _keyPrefix, TextNumber(page)));
    LocalizationText::Set(*_buttonText, _keyPrefix + (isLast ? "_btn_ok" : "_btn_next"));
    _closeButton->SetActive(!isLast);
    OnPageShown(page);
}

void PagedExplanationWindow::OnNext()
{
    if (_currentElementIndex + 1 < PageCount())
        ShowPage(_currentElementIndex + 1);
    else
        Leave(true);
}

void PagedExplanationWindow::Leave(bool readToTheEnd)
{
    // The subclass hears of the leaving before the window is told to close.
    OnLeft(readToTheEnd);
    _windowsManager->Close(*this);
}

} // namespace pelmora
