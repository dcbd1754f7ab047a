#pragma once

#include "engine/core/Types.h"

#include <optional>
#include <stdexcept>

/// Object streams in the published MS-NRBF format. Safe on any thread.
///
/// A record has a default constructor, names its class, and lists its members once for both directions:
///
///     static constexpr std::string_view ClassName = "Zone";
///     void Describe(nrbf::Members& member)
///     {
///         member("_position", _position);
///         member("_radius", _radius);
///     }
///
/// A member is one of these:
///
///     bool, a number, an enum, DateTime, TimeSpan     a primitive
///     std::string                                     a string; null reads as empty
///     a record, std::shared_ptr of a record           a class; a pointer may be null, and what it shares stays shared
///     Bytes, std::array<T, N>                         an array; N must match
///     std::vector<T>                                  a generic list; an array is read too
///     OrderedMap, std::map, std::unordered_map        a generic dictionary
///     std::set, std::unordered_set                    a generic hash set
///     std::pair                                       a value tuple
///     std::optional<T>                                T or null
///
/// A member that the stream lacks keeps its value, and a null collection reads as empty. A stream that names a class
/// which the requested type cannot hold is refused. A record's header needs only `namespace nrbf { class Members; }`.
namespace pelmora::nrbf
{

/// A stream that cannot be read, or a value that cannot be written.
struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// What a record's `Describe` calls for each of its stored members.
class Members
{
public:
    template <class T>
    void operator()(std::string_view name, T& value);
};

/// Lets a `std::shared_ptr<Base>` hold a `Derived`, which has its own `ClassName` and `Describe`. `Base` needs a
/// virtual destructor. Define one in the source file of `Derived`:
///
///     const nrbf::Subclass<LevelInfo, BookImageInfo> storedAsLevelInfo;
template <class Base, class Derived>
struct Subclass
{
    Subclass();
};

template <class T>
Bytes Write(const T& value);

/// Reads the stream at the start of `bytes` and tells its length through `length`. Throws `Error`.
template <class T>
T Read(ByteView bytes, std::size_t* length = nullptr);

template <class T>
std::optional<T> TryRead(ByteView bytes);

} // namespace pelmora::nrbf
