#pragma once

#include "catalogue/Catalogue.h"
#include "engine/core/Types.h"

/// The catalogue in the form in which the game keeps it on a device. Each has version 0, so that any server's
/// document replaces it.
namespace pelmora::sample::StoredDocuments
{

Bytes Library(const std::vector<Entry>& pictures);
Bytes Collections(const std::vector<Collection>& collections);
Bytes NoEvents();
Bytes Categories(const std::vector<const Theme*>& themes);

} // namespace pelmora::sample::StoredDocuments
