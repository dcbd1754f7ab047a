/*
 * Chooses the way from a result screen back to the menu by the screen that Menu::Screen holds,
 * storing the picture's key first where that screen needs it.
 */
#include "windows/results/WayBack.h"

#include "menu/Menu.h"
#include "progress/ApplicationData.h"
#include "ui/views/TweenController.h"

namespace pelmora
{

void ReturnToLastMenuScreen(const std::string& pictureKey)
{
    if (Menu::Screen == TabScreen::collections)
        return ReturnToLastCollection(pictureKey);
    if (Menu::Screen == TabScreen::library)
        ApplicationData::SetLastPaintedKey(pictureKey);
    // The daily screen keeps its tab, while the library and the remaining screens open on the
    // Library tab.
    if (Menu::Screen != TabScreen::daily)
        Inject<Menu>()->Init(MenuWindowTabType::Library);
    Inject<TweenController>()->FromGameToMenu();
}

void ReturnToLastCollection(const std::string& pictureKey)
{
    // The key is stored before the book is opened.
    ApplicationData::SetLastOpenedBookLevel(pictureKey);
    Inject<Menu>()->OpenBook(ApplicationData::LastOpenedBook());
}

} // namespace pelmora
