#pragma once

#include "engine/core/Types.h"

#include <variant>

namespace pelmora::platform
{

class AndroidValue;
using AndroidArguments = std::vector<AndroidValue>;

/// A handle of an Android class, or of an object of it, whose members are reached by name through the bridge.
///
///     AndroidObject("android.os.Build$VERSION").Get("SDK_INT").AsInt();
///     AndroidObject::CurrentActivity().Call("getSystemService", {"vibrator"}).AsObject();
class AndroidObject
{
public:
    /// No object. Using it throws `std::runtime_error`.
    AndroidObject() = default;
    /// The class, for its static members, or a new object of it.
    explicit AndroidObject(std::string className) : _className(std::move(className)) {}

    static AndroidObject CurrentActivity();

    explicit operator bool() const { return !_className.empty(); }
    const std::string& ClassName() const { return _className; }

    AndroidValue Call(const std::string& method) const;
    AndroidValue Call(const std::string& method, const AndroidArguments& arguments) const;
    AndroidValue Get(const std::string& field) const;

private:
    std::string _className;
};

/// An argument or a result of a call through the bridge. Read as what it is not, it gives zero or nothing.
class AndroidValue
{
public:
    using Numbers = std::vector<std::int64_t>;
    using Variant =
        std::variant<std::monostate, bool, std::int64_t, double, std::string, Numbers, AndroidObject, Callback>;

    AndroidValue() = default;
    template <class T>
    requires std::constructible_from<Variant, T> AndroidValue(T value) : _value(std::move(value)) {}

    bool AsBool() const { return As<bool>(); }
    int AsInt() const { return static_cast<int>(AsLong()); }
    std::int64_t AsLong() const { return As<std::int64_t>(); }
    float AsFloat() const { return static_cast<float>(As<double>() + static_cast<double>(AsLong())); }
    std::string AsString() const { return As<std::string>(); }
    AndroidObject AsObject() const { return As<AndroidObject>(); }
    const Variant& Raw() const { return _value; }

private:
    template <class T>
    T As() const
    {
        const T* value = std::get_if<T>(&_value);
        return value ? *value : T{};
    }

    Variant _value;
};

} // namespace pelmora::platform
