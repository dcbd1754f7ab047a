#pragma once

#include "engine/scene/Node.h"
#include "ui/localization/Rule.h"

namespace pelmora
{

class Label;

/// Keeps the label on its node translated, shown or not. Add it after the label. Translations may carry markup.
class LocalizationText : public Component
{
public:
    explicit LocalizationText(Rule rule = {}) : _rule(std::move(rule)) {}
    explicit LocalizationText(std::string key) : _rule{.key = std::move(key)} {}

    /// Gives any label a key, and values for its placeholders, in place of what it had.
    static void Set(Label& label, std::string key, const auto&... values)
    {
        Add(label, Rule::Create(std::move(key), values...));
    }
    static void Add(Label& label, Rule rule);
    /// Leaves the label's text to its owner from now on.
    static void Remove(Label& label);
    static void TranslateAll();

    const Rule& GetRule() const { return _rule; }
    void SetRule(Rule rule);
    void Translate();

protected:
    void OnCreated() override;

private:
    Rule _rule;
};

} // namespace pelmora
