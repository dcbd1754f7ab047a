#pragma once

#include "menu/tabs/LibrarySubtabButton.h"

namespace pelmora
{

/// The button of a subtab of collections. It has no state of its own to show.
class BooksSubtabButton : public LibrarySubtabButton
{
public:
    using LibrarySubtabButton::LibrarySubtabButton;
};

} // namespace pelmora
