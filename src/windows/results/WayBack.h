#pragma once

#include <string>

namespace pelmora
{

/// Leaves a result screen for the place in the menu that the picture was started from.
void ReturnToLastMenuScreen(const std::string& pictureKey);

/// Leaves it for the collection that was open last, scrolled to the picture.
void ReturnToLastCollection(const std::string& pictureKey);

} // namespace pelmora
