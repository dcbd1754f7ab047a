/*
 * Creates labels and switches them between a translation rule and raw text.
 */
#include "ui/kit/Words.h"

#include "ui/kit/Pieces.h"
#include "ui/localization/LocalizationText.h"

namespace pelmora::kit
{

Words Raw(std::string text)
{
    Words words;
    words.raw = std::move(text);
    return words;
}

Label& Text(Node& parent, std::string name, const Words& words, const Font& font)
{
    Label& label = parent.AddChild<Label>(std::move(name), "", font.style);
    Paint(label, font.tone);
    SetWords(label, words);
    return label;
}

void SetWords(Label& label, const Words& words)
{
    // A key wins: raw text is used only when the key is empty.
    if (!words.rule.key.empty())
        return LocalizationText::Add(label, words.rule);
    // Detached first, so that a label that was translated before does not keep its old rule beside
    // the raw text.
    LocalizationText::Remove(label);
    label.SetText(words.raw);
}

} // namespace pelmora::kit
