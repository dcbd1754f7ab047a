#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace pelmora
{

namespace detail
{

/// The untyped half of a preference-backed value.
class PrefsEntry
{
public:
    const std::string Key;

    explicit PrefsEntry(std::string key) : Key(std::move(key)) {}
    virtual ~PrefsEntry() = default;

    /// Whether the store holds the key.
    bool Exists() const;

protected:
    bool IsCached() const;
    void MarkCached();

    int LoadInt(int defaultValue) const;
    void SaveInt(int value) const;

private:
    /// The start of the app in which it was cached, so that a static value needs no reset of its own.
    int _cachedInRun = 0;
};

} // namespace detail

/// A value that lives under one key of the preferences. It is loaded at the first read and cached from then on,
/// so it does not see what others write under its key.
template <class T>
class PrefsValue : public detail::PrefsEntry
{
public:
    Event<> OnChange;

    /// With `autoSave`, the first read of a missing key stores the default.
    PrefsValue(std::string key, T defaultValue, bool autoSave = false)
        : PrefsEntry(std::move(key)), _default(std::move(defaultValue)), _autoSave(autoSave)
    {}

    const T& Value()
    {
        if (!IsCached())
        {
            const bool stored = Exists();
            value = stored ? Load(_default) : _default;
            MarkCached();
            if (!stored && _autoSave)
                Save();
        }
        return value;
    }

    virtual void Set(T newValue)
    {
        value = std::move(newValue);
        MarkCached();
        Save();
        OnChange.Raise();
    }

protected:
    virtual void Save() = 0;
    virtual T Load(T defaultValue) = 0;

    /// An equal value raises nothing, but it does make the key exist.
    void SetIfDifferent(T newValue)
    {
        if (newValue != Value())
            PrefsValue::Set(newValue);
        if (!Exists())
            Save();
    }

    T value{};

private:
    T _default;
    bool _autoSave;
};

class PrefsInt : public PrefsValue<int>
{
public:
    explicit PrefsInt(std::string key, int defaultValue = 0) : PrefsValue(std::move(key), defaultValue) {}

    void Set(int newValue) override { SetIfDifferent(newValue); }
    void Increment(int amount = 1) { Set(Value() + amount); }
    void Decrement(int amount = 1) { Set(Value() - amount); }

protected:
    void Save() override { SaveInt(value); }
    int Load(int defaultValue) override { return LoadInt(defaultValue); }
};

/// Stored as the integer 1 or 0.
class PrefsBool : public PrefsValue<bool>
{
public:
    explicit PrefsBool(std::string key, bool defaultValue = false, bool autoSave = false)
        : PrefsValue(std::move(key), defaultValue, autoSave)
    {}

    void Set(bool newValue) override { SetIfDifferent(newValue); }

protected:
    void Save() override { SaveInt(value); }
    bool Load(bool defaultValue) override { return LoadInt(defaultValue) == 1; }
};

/// Stored as text with 20 decimals.
class PrefsFloat : public PrefsValue<float>
{
public:
    explicit PrefsFloat(std::string key, float defaultValue = 0) : PrefsValue(std::move(key), defaultValue) {}

    void Set(float newValue) override { SetIfDifferent(newValue); }
    void Increment(float amount) { Set(Value() + amount); }
    void Decrement(float amount) { Set(Value() - amount); }

protected:
    void Save() override;
    float Load(float defaultValue) override;
};

class PrefsString : public PrefsValue<std::string>
{
public:
    explicit PrefsString(std::string key, std::string defaultValue = {})
        : PrefsValue(std::move(key), std::move(defaultValue))
    {}

protected:
    void Save() override;
    std::string Load(std::string defaultValue) override;
};

/// Stored as the decimal text of its binary form, like the dates of `PrefsExtensions`.
class PrefsDateTime : public PrefsValue<DateTime>
{
public:
    explicit PrefsDateTime(std::string key, DateTime defaultValue = {}) : PrefsValue(std::move(key), defaultValue) {}

protected:
    void Save() override;
    DateTime Load(DateTime defaultValue) override;
};

/// Stored as its integer.
template <class T>
class PrefsEnum : public PrefsValue<T>
{
public:
    PrefsEnum(std::string key, T defaultValue) : PrefsValue<T>(std::move(key), defaultValue) {}

    void Set(T newValue) override { this->SetIfDifferent(newValue); }

protected:
    void Save() override { this->SaveInt(static_cast<int>(this->value)); }
    T Load(T defaultValue) override { return static_cast<T>(this->LoadInt(static_cast<int>(defaultValue))); }
};

} // namespace pelmora
