#pragma once

#include "menu/daily/DailySubtab.h"
#include "menu/subtabs/SubtabController.h"

namespace pelmora
{

class LibrarySubtabButton;

using DailySubtabButton = LibrarySubtabButton;

/// Switches the daily page between its calendar and its trophies.
class DailySubtabController : public SubtabControllerOf<DailySubtab::Tabs>
{};

} // namespace pelmora
