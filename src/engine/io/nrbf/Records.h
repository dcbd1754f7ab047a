#pragma once

#include "engine/io/nrbf/Graph.h"

#include <bit>

namespace pelmora::nrbf
{

static_assert(std::endian::native == std::endian::little,
              "numbers are copied to and from streams as they lie in memory");

/// The byte that begins each record.
enum class RecordType : std::uint8_t
{
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    Array = 7,
    TypedPrimitive = 8,
    Reference = 9,
    Null = 10,
    End = 11,
    Library = 12,
    ShortNullRun = 13,
    NullRun = 14,
    PrimitiveArray = 15,
    ObjectArray = 16,
    StringArray = 17
};

enum class ArrayShape : std::uint8_t
{
    Single,
    Jagged,
    Rectangular,
    SingleOffset,
    JaggedOffset,
    RectangularOffset
};

constexpr std::int32_t MajorVersion = 1;
constexpr std::int32_t MinorVersion = 0;
constexpr std::string_view OwnLibrary = "Pelmora";

/// The bytes that a primitive takes; 0 for the two whose size varies. Throws for a number that names no type.
std::size_t SizeOf(PrimitiveType primitive);

} // namespace pelmora::nrbf
