#pragma once

#include "engine/core/DateTime.h"
#include "engine/io/nrbf/Binding.h"

#include <array>
#include <cstring>

namespace pelmora::nrbf
{

/// How values of one C++ type are stored: `Declare` gives their `Type`, and `Write` and `Read` convert them.
template <class T>
struct Form;

/// Never destroyed, as no static of the object streams is: work that a quit has left behind may still read or write
/// one while the process exits.
template <class T>
const Type& TypeOf()
{
    static const Type& type = *new Type(Form<T>::Declare());
    return type;
}

template <class T>
Writer::Field MakeField(Writer& writer, std::string_view name, const T& value)
{
    return {name, &TypeOf<T>(), Form<T>::Write(writer, value)};
}

template <class T>
void ReadField(Reader& reader, const GraphObject& instance, std::string_view name, T& target)
{
    if (TypeOf<T>().kind != BinaryType::Primitive)
        reader.Allow(TypeOf<T>());
    if (const std::optional<Value> value = Reader::Member(instance, name))
        Form<T>::Read(reader, *value, target);
}

template <class T>
T ReadNew(Reader& reader, Value value)
{
    T result{};
    Form<T>::Read(reader, value, result);
    return result;
}

/// The items as an array, in a member of that name.
template <class Item>
Writer::Field MakeArrayField(Writer& writer, std::string_view name, const auto& items)
{
    static const Type& arrayType = *new Type(Type::ArrayOf(TypeOf<Item>()));
    std::vector<Value> values;
    values.reserve(items.size());
    for (const auto& item : items)
        values.push_back(Form<Item>::Write(writer, item));
    return {name, &arrayType, writer.Array(TypeOf<Item>(), std::move(values))};
}

template <class T>
constexpr PrimitiveType PrimitiveTypeOf()
{
    using enum PrimitiveType;
    if constexpr (std::is_enum_v<T>)
        return PrimitiveTypeOf<std::underlying_type_t<T>>();
    else if constexpr (std::is_same_v<T, bool>)
        return Boolean;
    else if constexpr (std::is_floating_point_v<T>)
        return sizeof(T) == 4 ? Single : Double;
    else if constexpr (std::is_signed_v<T>)
        return sizeof(T) == 1 ? SByte : sizeof(T) == 2 ? Int16 : sizeof(T) == 4 ? Int32 : Int64;
    else
        return sizeof(T) == 1 ? Byte : sizeof(T) == 2 ? UInt16 : sizeof(T) == 4 ? UInt32 : UInt64;
}

template <class T>
requires std::is_arithmetic_v<T> || std::is_enum_v<T>
struct Form<T>
{
    static Type Declare() { return Type::Of(PrimitiveTypeOf<T>()); }

    static Value Write(Writer&, T number)
    {
        Value value{Value::Kind::Primitive, PrimitiveTypeOf<T>(), 0};
        std::memcpy(&value.bits, &number, sizeof number);
        return value;
    }

    static void Read(Reader& reader, Value value, T& target)
    {
        const std::uint64_t bits = reader.Primitive(value, PrimitiveTypeOf<T>());
        if constexpr (std::is_same_v<T, bool>)
            target = bits != 0;
        else
            std::memcpy(&target, &bits, sizeof target);
    }
};

template <>
struct Form<TimeSpan>
{
    static Type Declare() { return Type::Of(PrimitiveType::TimeSpan); }

    static Value Write(Writer&, TimeSpan span)
    {
        return {Value::Kind::Primitive, PrimitiveType::TimeSpan, static_cast<std::uint64_t>(span.Ticks())};
    }

    static void Read(Reader& reader, Value value, TimeSpan& target)
    {
        target = TimeSpan::FromTicks(reader.Primitive(value, PrimitiveType::TimeSpan));
    }
};

/// Unlike `DateTime::ToBinary`, a stream keeps a local time's own ticks.
template <>
struct Form<DateTime>
{
    static constexpr int KindShift = 62;

    static Type Declare() { return Type::Of(PrimitiveType::DateTime); }

    static Value Write(Writer&, DateTime date)
    {
        const auto kind = static_cast<std::uint64_t>(date.Kind());
        return {Value::Kind::Primitive, PrimitiveType::DateTime, kind << KindShift | date.Ticks()};
    }

    static void Read(Reader& reader, Value value, DateTime& target)
    {
        const std::uint64_t bits = reader.Primitive(value, PrimitiveType::DateTime);
        const std::int64_t ticks = bits & ((1ull << KindShift) - 1);
        if (ticks > DateTime::MaxTicks)
            throw Error("a date outside the calendar");
        target = DateTime::FromTicks(ticks, std::min(DateTimeKind(bits >> KindShift), DateTimeKind::Local));
    }
};

template <>
struct Form<std::string>
{
    static Type Declare() { return {BinaryType::String, "System.String"}; }
    static Value Write(Writer& writer, const std::string& text) { return writer.Data(GraphObject::Kind::String, text); }

    static void Read(Reader& reader, Value value, std::string& target)
    {
        target = reader.Data(value, GraphObject::Kind::String);
    }
};

template <>
struct Form<Bytes>
{
    static Type Declare() { return Type::ArrayOf(TypeOf<std::uint8_t>()); }

    static Value Write(Writer& writer, const Bytes& bytes)
    {
        return writer.Data(GraphObject::Kind::ByteArray, AsText(bytes));
    }

    static void Read(Reader& reader, Value value, Bytes& target)
    {
        const std::string& data = reader.Data(value, GraphObject::Kind::ByteArray);
        const auto* first = reinterpret_cast<const std::uint8_t*>(data.data());
        target.assign(first, first + data.size());
    }
};

template <class T>
struct Form<std::optional<T>>
{
    static Type Declare()
    {
        return TypeOf<T>().kind == BinaryType::Primitive ? Type{BinaryType::Object, "System.Object"} : TypeOf<T>();
    }

    static Value Write(Writer& writer, const std::optional<T>& held)
    {
        return held ? Form<T>::Write(writer, *held) : Value();
    }

    static void Read(Reader& reader, Value value, std::optional<T>& target)
    {
        target.reset();
        if (!value.IsNull())
            Form<T>::Read(reader, value, target.emplace());
    }
};

template <class First, class Second>
struct Form<std::pair<First, Second>>
{
    using Pair = std::pair<First, Second>;

    static Type Declare() { return Type::Generic("System.ValueTuple`2", {&TypeOf<First>(), &TypeOf<Second>()}); }

    static Value Write(Writer& writer, const Pair& pair)
    {
        return writer.Instance(TypeOf<Pair>(),
                               {MakeField(writer, "Item1", pair.first), MakeField(writer, "Item2", pair.second)});
    }

    static void Read(Reader& reader, Value value, Pair& target)
    {
        const GraphObject& instance = reader.Instance(value, TypeOf<Pair>());
        ReadField(reader, instance, "Item1", target.first);
        ReadField(reader, instance, "Item2", target.second);
    }
};

template <class T, std::size_t Size>
struct Form<std::array<T, Size>>
{
    static_assert(!std::is_same_v<T, std::uint8_t>, "store bytes as Bytes");

    static Type Declare() { return Type::ArrayOf(TypeOf<T>()); }

    static Value Write(Writer& writer, const std::array<T, Size>& items)
    {
        return MakeArrayField<T>(writer, {}, items).value;
    }

    static void Read(Reader& reader, Value value, std::array<T, Size>& target)
    {
        const std::vector<Value> items = reader.Items(value, sizeof(T));
        if (items.size() != Size)
            throw Error("an array of the wrong length");
        for (std::size_t i = 0; i < Size; ++i)
            Form<T>::Read(reader, items[i], target[i]);
    }
};

template <class T>
struct Form<std::vector<T>>
{
    using List = std::vector<T>;

    static Type Declare() { return Type::Generic("System.Collections.Generic.List`1", {&TypeOf<T>()}); }

    static Value Write(Writer& writer, const List& items)
    {
        return writer.Instance(TypeOf<List>(), {MakeArrayField<T>(writer, "_items", items),
                                                MakeField(writer, "_size", static_cast<int>(items.size())),
                                                MakeField(writer, "_version", 0)});
    }

    static void Read(Reader& reader, Value value, List& target)
    {
        const std::vector<Value> items = reader.ListItems(value, TypeOf<List>(), sizeof(T));
        target.clear();
        target.reserve(items.size());
        for (const Value& item : items)
            target.push_back(ReadNew<T>(reader, item));
    }
};

/// What dictionaries and sets share: a few members that describe the hash table, and then an array.
template <class Table, class Item>
struct HashTableForm
{
    static Value Write(Writer& writer, const Table& table, std::string_view sizeName, std::string_view itemsName)
    {
        return writer.Instance(TypeOf<Table>(),
                               {MakeField(writer, "Version", 0), MakeField(writer, "Comparer", std::optional<int>()),
                                MakeField(writer, sizeName, static_cast<int>(table.size())),
                                MakeArrayField<Item>(writer, itemsName, table)});
    }

    static std::vector<Value> Items(Reader& reader, Value value, std::string_view itemsName)
    {
        if (value.IsNull())
            return {};
        const std::optional<Value> items = Reader::Member(reader.Instance(value, TypeOf<Table>()), itemsName);
        return reader.Items(items.value_or(Value()), sizeof(Item));
    }
};

template <class Key, class Mapped>
struct KeyValuePair
{
    Key key;
    Mapped value;
};

template <class Key, class Mapped>
struct Form<KeyValuePair<Key, Mapped>>
{
    using Entry = KeyValuePair<Key, Mapped>;

    static Type Declare()
    {
        return Type::Generic("System.Collections.Generic.KeyValuePair`2", {&TypeOf<Key>(), &TypeOf<Mapped>()});
    }

    static Value Write(Writer& writer, const std::pair<const Key, Mapped>& entry)
    {
        return writer.Instance(TypeOf<Entry>(),
                               {MakeField(writer, "key", entry.first), MakeField(writer, "value", entry.second)});
    }

    static void Read(Reader& reader, Value value, Entry& target)
    {
        const GraphObject& instance = reader.Instance(value, TypeOf<Entry>());
        ReadField(reader, instance, "key", target.key);
        ReadField(reader, instance, "value", target.value);
    }
};

template <class T>
concept Record = requires
{
    T::ClassName;
};

template <class T>
concept Dictionary = !Record<T> && requires
{
    typename T::mapped_type;
};

template <class T>
concept Set = !Record<T> && !Dictionary<T> && requires
{
    typename T::key_type;
};

template <Dictionary Map>
struct Form<Map>
{
    using Key = typename Map::key_type;
    using Mapped = typename Map::mapped_type;
    using Entry = KeyValuePair<Key, Mapped>;

    static Type Declare()
    {
        return Type::Generic("System.Collections.Generic.Dictionary`2", {&TypeOf<Key>(), &TypeOf<Mapped>()});
    }

    static Value Write(Writer& writer, const Map& map)
    {
        return HashTableForm<Map, Entry>::Write(writer, map, "HashSize", "KeyValuePairs");
    }

    static void Read(Reader& reader, Value value, Map& target)
    {
        target.clear();
        for (const Value& item : HashTableForm<Map, Entry>::Items(reader, value, "KeyValuePairs"))
        {
            Entry entry = ReadNew<Entry>(reader, item);
            target.emplace(std::move(entry.key), std::move(entry.value));
        }
    }
};

template <Set Keys>
struct Form<Keys>
{
    using Key = typename Keys::key_type;

    static Type Declare() { return Type::Generic("System.Collections.Generic.HashSet`1", {&TypeOf<Key>()}); }

    static Value Write(Writer& writer, const Keys& keys)
    {
        return HashTableForm<Keys, Key>::Write(writer, keys, "Capacity", "Elements");
    }

    static void Read(Reader& reader, Value value, Keys& target)
    {
        target.clear();
        for (const Value& item : HashTableForm<Keys, Key>::Items(reader, value, "Elements"))
            target.insert(ReadNew<Key>(reader, item));
    }
};

} // namespace pelmora::nrbf
