/*
 * Translates the key, fills in the values and adds the prefix and postfix.
 */
#include "ui/localization/Rule.h"

#include "engine/core/Text.h"
#include "ui/localization/LocalizationManager.h"

namespace pelmora
{

std::string Rule::GetText() const
{
    const std::string translation = LocalizationManager::TranslateKey(key, formats.empty() && EmptyIfNotTranslate);
    const std::string text = prefix + Text::Fill(translation, formats) + postfix;
    // Upper case comes last, so it covers the filled-in values too.
    return Upcase ? Text::ToUpper(text) : text;
}

} // namespace pelmora
