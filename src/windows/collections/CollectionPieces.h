#pragma once

#include "ui/kit/Dialog.h"

namespace pelmora
{

class BookProgressData;

/// What the windows of a collection have in common.
namespace CollectionPieces
{

/// The dialog's preview, in the wide shape of a collection's cover.
kit::Photo Cover(kit::Dialog& dialog);

/// Writes "finished/all" and fills the meter to match.
void ShowProgress(const BookProgressData& progress, Label& text, Node& meter);

} // namespace CollectionPieces

} // namespace pelmora
