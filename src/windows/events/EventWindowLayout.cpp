/*
 * Builds the event page, whose bar supplies the back button and the title, and whose body holds
 * the item grid.
 */
#include "ui/kit/Kit.h"
#include "ui/lists/DynamicLibrary.h"
#include "ui/screen/BannerArea.h"
#include "windows/events/EventWindow.h"

namespace pelmora
{

using namespace kit;

void EventWindow::Build()
{
    Page page(Content(), {});
    SetBackButton(page.bar.BackButton());
    _titleText = page.bar.Title();
    page.body.Add<BannerAreaResizer>();
    _dynamicLibrary = page.body.AddChild<EventDynamicLibrary>("Items");
}

} // namespace pelmora
