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

/// Looks up and opens the fonts of the text families in every weight, those that the language's own script falls
/// back to included. The first text of a run does that otherwise, which takes milliseconds of the frame that shows
/// it, and it then happens while the workers paint with fonts of their own.
void WarmUp();

/// Metrics are not fitted to pixels, so a layout can be painted at any scale.
std::shared_ptr<PangoLayout> NewLayout(std::string_view text, const std::string& families, float size,
                                       PangoWeight weight = PANGO_WEIGHT_NORMAL);

/// Makes `context` draw glyphs as the game's texts are drawn: grey edges, no hinting, unrounded positions. For a
/// context of another font map too, as the workers' own.
void SetGlyphOptions(PangoContext* context);

} // namespace pelmora::Fonts
