#include "menu/Menu.h"

namespace pelmora
{

// UNBUILT
TabScreen Menu::Screen = TabScreen::library;
void Menu::SelectTab(TabScreen, bool) {}
void Menu::Init(MenuWindowTabType) {}
void Menu::OpenBook(const std::string&) {}
void Menu::ShowTutorial(bool) {}
void Menu::ShowStatusBar(bool) {}
void Menu::OnStart() {}

} // namespace pelmora
