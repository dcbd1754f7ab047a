#pragma once

#include "ui/kit/Dialog.h"

namespace pelmora
{

class BookProgressData;

/// What the windows of a collection have in common.
namespace CollectionPieces
{

/// What analytics call the start of a picture from one of them.
constexpr char Placement[] = "collection";

/// The dialog's preview, in the wide shape of a collection's cover.
kit::Photo Cover(kit::Dialog& dialog);

/// A translated heading around the collection's title, which comes from the server and so is never markup.
void ShowTitle(Label& label, const char* key, const std::string& title);

/// Writes "finished/all" and fills the meter to match.
void ShowProgress(const BookProgressData& progress, Label& text, Node& meter);

} // namespace CollectionPieces

} // namespace pelmora
