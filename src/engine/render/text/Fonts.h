#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string>

/// The fonts, and the settings that all text is shaped with.
namespace pelmora::Fonts
{

/// The text families in the order in which they are tried for a character.
std::string TextFamilies();

/// Returns whether that changes anything.
bool SetLanguage(std::string code);

/// Metrics are not fitted to pixels, so a layout can be painted at any scale.
std::shared_ptr<PangoLayout> NewLayout(std::string_view text, const std::string& families, float size,
                                       PangoWeight weight = PANGO_WEIGHT_NORMAL);

} // namespace pelmora::Fonts
