/*
 * Each component joins a shared registry on creation and writes its rule's text into the label on
 * its node, then again when its rule is replaced or when `TranslateAll` walks the registry.
 */
#include "ui/localization/LocalizationText.h"

#include "engine/canvas/graphics/Label.h"
#include "engine/core/Statics.h"
#include "ui/Registry.h"

namespace pelmora
{

namespace
{
Registry<LocalizationText> labels;
const StaticReset reset([] { labels.Clear(); });
} // namespace

void LocalizationText::OnCreated()
{
    labels.Add(*this);
    Translate();
}

void LocalizationText::Add(Label& label, Rule rule)
{
    // One component per label: a second call replaces the rule, even after `Remove`, which leaves
    // the component in place.
    if (auto* text = label.GetNode().Get<LocalizationText>())
        text->SetRule(std::move(rule));
    else
        label.GetNode().Add<LocalizationText>(std::move(rule));
}

void LocalizationText::Remove(Label& label)
{
    if (auto* text = label.GetNode().Get<LocalizationText>())
        text->SetRule({.SkipChangeVisibleIfnNotTranslated = true});
}

void LocalizationText::TranslateAll()
{
    labels.ForEach(&LocalizationText::Translate);
}

void LocalizationText::SetRule(Rule rule)
{
    _rule = std::move(rule);
    Translate();
}

void LocalizationText::Translate()
{
    // Without a label nothing is written, and one added later waits for the next call.
    Label* label = GetNode().Get<Label>();
    std::string text = _rule.GetText();
    if (label && !(text.empty() && _rule.SkipChangeVisibleIfnNotTranslated))
        label->SetRichText(std::move(text));
}

} // namespace pelmora
