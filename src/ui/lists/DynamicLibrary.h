#pragma once

#include "content/documents/BookInfo.h"
#include "content/documents/EventInfo.h"
#include "ui/cells/EventItemView.h"
#include "ui/cells/ImageView.h"
#include "ui/lists/BaseDynamicLibrary.h"

namespace pelmora
{

/// The grid of pictures. A collection's window passes `MakeCell<BookView>`.
class DynamicLibrary : public BaseDynamicLibrary<LevelInfo, ImageView>
{
public:
    explicit DynamicLibrary(ListSettings settings = {}, Template<ImageView> cell = MakeCell<ImageView>)
        : BaseDynamicLibrary(std::move(cell), {}, settings)
    {}
};

/// The grid of an event's items.
class EventDynamicLibrary : public BaseDynamicLibrary<EventItem, EventItemView>
{
public:
    explicit EventDynamicLibrary(ListSettings settings = {}) : BaseDynamicLibrary(MakeCell<EventItemView>, {}, settings)
    {}
};

/// One column of collections, on tiles with that width over height.
class BooksDynamicLibrary : public BaseDynamicLibrary<BookInfo>
{
public:
    BooksDynamicLibrary(Template<BaseInfoView<BookInfo>> tile, float aspect, ListSettings settings = {})
        : BaseDynamicLibrary(std::move(tile), {.poolSize = 7, .tileAspect = aspect}, settings)
    {}
};

/// One column of past events, on tiles with that width over height.
class EventsDynamicLibrary : public BaseDynamicLibrary<EventInfo>
{
public:
    EventsDynamicLibrary(Template<BaseInfoView<EventInfo>> tile, float aspect, ListSettings settings = {})
        : BaseDynamicLibrary(std::move(tile), {.tileAspect = aspect}, settings)
    {}
};

} // namespace pelmora
