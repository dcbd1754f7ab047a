/*
 * Gives typed values kept in the preferences store, loaded on first read and then served from a
 * cache. The base template holds the cache and the change event, while the derived types supply
 * Save and Load for their encoding. Set fills the cache, saves and then raises the event. The Save
 * overrides read back through Value, so the order of those steps matters.
 */
#pragma once

#include "engine/core/Text.h"
#include "engine/io/Preferences.h"
#include "foundation/prefs/PrefsExtensions.h"
#include "foundation/prefs/PrefsValue.h"

#include <fmt/core.h>

/// A simpler family of preference-backed values, in the same encodings: reading never writes, and every `Set` saves.
namespace pelmora::Tools
{

template <class T>
class PrefsValue : public detail::PrefsEntry
{
public:
    Event<const T&> OnUpdate;

    PrefsValue(std::string key, T defaultValue) : PrefsEntry(std::move(key)), _defaultValue(std::move(defaultValue)) {}

    /// Changes made through the reference are not saved.
    T& Value()
    {
        if (!IsCached())
            _value = Exists() ? Load(_defaultValue) : _defaultValue;
        MarkCached();
        return _value;
    }

    /// Replaces the cached value only; a first read still loads over it.
    void SetValue(T value) { _value = std::move(value); }

    void Set(T value, bool isSilent = false)
    {
        _value = std::move(value);
        // Without this mark, Value inside Save would load the stored value over the new one, and
        // the old value would be saved again.
        MarkCached();
        Save();
        // The event comes last, so a handler that reads the value sees the new one. It is raised
        // even when the value has not changed.
        if (!isSilent)
            OnUpdate.Raise(_value);
    }

protected:
    virtual void Save() = 0;
    virtual T Load(T defaultValue) = 0;

private:
    T _defaultValue;
    T _value{};
};

class PrefsInt : public PrefsValue<int>
{
public:
    using PrefsValue::PrefsValue;

    operator int() { return Value(); }
    PrefsInt& operator++() { return *this += 1; }
    PrefsInt& operator-=(int amount) { return *this += -amount; }

    PrefsInt& operator+=(int amount)
    {
        // Value loads a stored number first: with 5 stored and nothing cached, adding 3 saves 8.
        Set(Value() + amount);
        return *this;
    }

protected:
    void Save() override { SaveInt(Value()); }
    int Load(int defaultValue) override { return LoadInt(defaultValue); }
};

class PrefsBool : public PrefsValue<bool>
{
public:
    using PrefsValue::PrefsValue;

protected:
    void Save() override { SaveInt(Value()); }
    // Stored as 1 or 0; a stored number other than 1 reads as false.
    bool Load(bool defaultValue) override { return LoadInt(defaultValue) == 1; }
};

class PrefsString : public PrefsValue<std::string>
{
public:
    using PrefsValue::PrefsValue;

protected:
    void Save() override { Preferences::SetString(Key, Value()); }
    std::string Load(std::string defaultValue) override { return Preferences::GetString(Key, defaultValue); }
};

class PrefsDateTime : public PrefsValue<DateTime>
{
public:
    using PrefsValue::PrefsValue;

protected:
    void Save() override { PrefsExtensions::SetDate(Key, Value()); }
    DateTime Load(DateTime defaultValue) override { return PrefsExtensions::GetDate(Key, defaultValue); }
};

} // namespace pelmora::Tools

namespace pelmora
{

/// A list that is stored as the texts of its items, joined by a separator.
template <class T>
class PrefsList : public Tools::PrefsValue<std::vector<T>>
{
public:
    using Converter = std::function<T(const std::string&)>;

    PrefsList(std::string key, Converter converter, char separator, std::vector<T> defaultValue = {})
        : Tools::PrefsValue<std::vector<T>>(std::move(key), std::move(defaultValue)), _converter(std::move(converter)),
          _separator(separator)
    {}

    /// Saves changes that were made through `Value`.
    void ForceSave() { Save(); }

protected:
    void Save() override
    {
        std::vector<std::string> texts;
        // If the list has not been read yet, Value loads it here, so ForceSave does not replace a
        // stored list with the empty initial one.
        for (const T& item : this->Value())
            texts.push_back(fmt::format("{}", item));
        // The separator must be a character that no item's text contains, since Load splits at it.
        Preferences::SetString(this->Key, Text::Join(texts, {&_separator, 1}));
    }

    std::vector<T> Load(std::vector<T> defaultValue) override
    {
        const std::string text = Preferences::GetString(this->Key);
        if (text.empty())
            return defaultValue;
        std::vector<T> items;
        // With a comma, 3,,7 gives the pieces 3 and 7, so the converter is not handed an empty
        // text.
        for (const std::string& piece : Text::Split(text, _separator, Text::Empties::Drop))
            items.push_back(_converter(piece));
        return items;
    }

private:
    Converter _converter;
    char _separator;
};

} // namespace pelmora
