#pragma once

#include "engine/core/Types.h"

#include <deque>
#include <stdexcept>

namespace pelmora::nrbf
{

/// A stream that cannot be read, or a value that cannot be written.
struct Error : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

// The numbers of these two enumerations are the format's.

enum class PrimitiveType : std::uint8_t
{
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16
};

enum class BinaryType : std::uint8_t
{
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray
};

/// The declared type of a member or of an array's items.
struct Type
{
    static Type Of(PrimitiveType primitive);
    static Type ArrayOf(const Type& item);
    /// `name` is a generic class of the system library, with its count of arguments.
    static Type Generic(std::string_view name, std::initializer_list<const Type*> arguments);

    BinaryType kind = BinaryType::Object;
    std::string name;
    PrimitiveType primitive = {};
};

/// What a member or a slot of an array holds.
struct Value
{
    enum class Kind : std::uint8_t
    {
        /// `bits` counts the slots, for the format packs a run of nulls into one record.
        Null,
        /// `bits` holds the little-endian bytes.
        Primitive,
        /// `bits` is an index into `Graph::objects`.
        Object
    };

    bool IsNull() const { return kind == Kind::Null; }

    Kind kind = Kind::Null;
    PrimitiveType primitive = {};
    std::uint64_t bits = 1;
};

struct ClassLayout
{
    Type type;
    std::vector<std::string> memberNames;
    std::vector<Type> memberTypes;
};

struct GraphObject
{
    enum class Kind
    {
        String,
        ByteArray,
        Array,
        Class
    };

    Kind kind;
    /// Of a string or a byte array.
    std::string data;
    /// The members of a class or the slots of an array.
    std::vector<Value> values;
    const ClassLayout* layout = nullptr;
    const Type* itemType = nullptr;
};

/// The objects of one stream, between its bytes and the program's records.
struct Graph
{
    /// Throws `Error`. Memory stays in proportion to the size of `bytes`.
    static Graph Parse(ByteView bytes, std::size_t* length);
    Bytes Emit() const;

    Value Add(GraphObject object);

    Value root;
    std::deque<GraphObject> objects;
    std::deque<ClassLayout> layouts;
    /// The item types of parsed arrays.
    std::deque<Type> itemTypes;
};

} // namespace pelmora::nrbf
