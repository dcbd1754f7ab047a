#include "engine/io/nrbf/Records.h"

#include <cstring>
#include <limits>
#include <unordered_map>

namespace pelmora::nrbf
{
namespace
{

constexpr int MaxNesting = 64;
constexpr std::size_t MaxMembers = 256;

/// Reads records into a graph. Nothing is reserved on a count's word: what is stored has been read.
class Parser
{
public:
    explicit Parser(ByteView bytes) : _rest(bytes), _streamSize(bytes.size()) {}

    Graph Parse()
    {
        const std::int32_t rootId = ReadHeader();
        for (RecordType record; (record = NextRecord()) != RecordType::End;)
            ReadObject(record, 0);

        for (GraphObject& object : _graph.objects)
        {
            for (Value& value : object.values)
                Resolve(value);
        }
        _graph.root = ReferenceTo(rootId);
        Resolve(_graph.root);
        return std::move(_graph);
    }

    std::size_t BytesLeft() const { return _rest.size(); }

private:
    ByteView Take(std::size_t count)
    {
        if (count > _rest.size())
            throw Error("the stream ends too soon");
        return std::exchange(_rest, _rest.subspan(count)).first(count);
    }

    template <class T>
    T Read()
    {
        T value;
        std::memcpy(&value, Take(sizeof(T)).data(), sizeof(T));
        return value;
    }

    std::size_t ReadCount()
    {
        const auto count = Read<std::int32_t>();
        if (count < 0)
            throw Error("negative count");
        return count;
    }

    std::string ReadString()
    {
        std::size_t length = 0;
        for (int shift = 0; shift <= 28; shift += 7)
        {
            const auto group = Read<std::uint8_t>();
            length |= static_cast<std::size_t>(group & 0x7F) << shift;
            if (group < 0x80)
                return std::string(AsText(Take(length)));
        }
        throw Error("malformed string length");
    }

    std::int32_t ReadHeader()
    {
        if (Read<RecordType>() != RecordType::Header)
            throw Error("not an object stream");
        const auto rootId = Read<std::int32_t>();
        Read<std::int32_t>();
        if (Read<std::int32_t>() != MajorVersion || Read<std::int32_t>() != MinorVersion)
            throw Error("unknown format version");
        return rootId;
    }

    /// Classes are matched by name alone, so libraries are passed over.
    RecordType NextRecord()
    {
        RecordType record;
        while ((record = Read<RecordType>()) == RecordType::Library)
        {
            Read<std::int32_t>();
            ReadString();
        }
        return record;
    }

    /// Objects may be referred to before they appear, so a value holds the stream's id until `Resolve`.
    static Value ReferenceTo(std::int32_t id) { return {.kind = Value::Kind::Object, .bits = std::uint32_t(id)}; }

    void Resolve(Value& value) const
    {
        if (value.kind != Value::Kind::Object)
            return;
        const auto id = static_cast<std::int32_t>(value.bits);
        if (IsDense(id))
        {
            if (static_cast<std::size_t>(id) >= _indexByDenseId.size() || _indexByDenseId[id] == NoObject)
                throw Error("reference to a missing object");
            value.bits = _indexByDenseId[id];
            return;
        }
        const auto found = _indexById.find(id);
        if (found == _indexById.end())
            throw Error("reference to a missing object");
        value.bits = found->second;
    }

    /// Writers number objects from 1 up, and each takes at least five bytes, so such ids index a table that stays
    /// in proportion to the stream. Others go to a map.
    bool IsDense(std::int32_t id) const { return id > 0 && static_cast<std::size_t>(id) <= _streamSize; }

    /// Returns false if the id is taken.
    bool Index(std::int32_t id, std::size_t index)
    {
        if (!IsDense(id))
            return _indexById.emplace(id, index).second;
        if (static_cast<std::size_t>(id) >= _indexByDenseId.size())
            _indexByDenseId.resize(std::max<std::size_t>(id + 1, _indexByDenseId.size() * 2), NoObject);
        if (_indexByDenseId[id] != NoObject)
            return false;
        _indexByDenseId[id] = index;
        return true;
    }

    Value ReadValue(const Type& declared, int depth)
    {
        if (declared.kind == BinaryType::Primitive)
            return ReadPrimitive(declared.primitive);

        switch (const RecordType record = NextRecord())
        {
        case RecordType::TypedPrimitive:
            return ReadPrimitive(Read<PrimitiveType>());
        case RecordType::Reference:
            return ReferenceTo(Read<std::int32_t>());
        case RecordType::Null:
            return {};
        case RecordType::ShortNullRun:
            return {.bits = Read<std::uint8_t>()};
        case RecordType::NullRun:
            return {.bits = ReadCount()};
        default:
            return ReadObject(record, depth + 1);
        }
    }

    /// No record has a character or a decimal, so those are only stepped over.
    Value ReadPrimitive(PrimitiveType primitive)
    {
        Value value{Value::Kind::Primitive, primitive, 0};
        if (primitive == PrimitiveType::Decimal)
            ReadString();
        else if (primitive == PrimitiveType::Char)
            Take(std::max(std::countl_one(Read<std::uint8_t>()) - 1, 0));
        else
        {
            const ByteView bytes = Take(SizeOf(primitive));
            std::memcpy(&value.bits, bytes.data(), bytes.size());
        }
        return value;
    }

    Value ReadObject(RecordType record, int depth)
    {
        if (depth > MaxNesting)
            throw Error("objects are nested too deeply");
        const auto id = Read<std::int32_t>();
        if (!Index(id, _graph.Add(ReadContent(record, id, depth)).bits))
            throw Error("two objects have one id");
        return ReferenceTo(id);
    }

    GraphObject ReadContent(RecordType record, std::int32_t id, int depth)
    {
        static const Type& anything = *new Type;
        switch (record)
        {
        case RecordType::String:
            return {.kind = GraphObject::Kind::String, .data = ReadString()};
        case RecordType::ClassWithId:
            return ReadMembers(KnownLayout(Read<std::int32_t>()), depth);
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
            return ReadMembers(ReadLayout(record, id), depth);
        case RecordType::PrimitiveArray:
        {
            const std::size_t length = ReadCount();
            return ReadItems(_graph.itemTypes.emplace_back(ReadType(BinaryType::Primitive)), length, depth);
        }
        case RecordType::ObjectArray:
        case RecordType::StringArray:
            return ReadItems(anything, ReadCount(), depth);
        case RecordType::Array:
            return ReadGeneralArray(depth);
        default:
            throw Error("unexpected record");
        }
    }

    Type ReadType(BinaryType kind)
    {
        if (kind > BinaryType::PrimitiveArray)
            throw Error("unknown member type");
        Type type{kind};
        if (kind == BinaryType::Primitive || kind == BinaryType::PrimitiveArray)
            type.primitive = Read<PrimitiveType>();
        if (kind == BinaryType::SystemClass || kind == BinaryType::Class)
            type.name = ReadString();
        if (kind == BinaryType::Class)
            Read<std::int32_t>();
        return type;
    }

    /// A class that is written without member types can be read only if all its members are records themselves.
    const ClassLayout& ReadLayout(RecordType record, std::int32_t id)
    {
        const bool typed = record >= RecordType::SystemClassWithMembersAndTypes;
        const bool hasLibrary =
            record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes;

        ClassLayout& layout = _graph.layouts.emplace_back();
        layout.type = {hasLibrary ? BinaryType::Class : BinaryType::SystemClass, ReadString()};
        const std::size_t count = ReadCount();
        if (count > MaxMembers)
            throw Error("too many members");
        while (layout.memberNames.size() < count)
            layout.memberNames.push_back(ReadString());
        for (const std::uint8_t kind : Take(typed ? count : 0))
            layout.memberTypes.push_back(ReadType(static_cast<BinaryType>(kind)));
        layout.memberTypes.resize(count);
        if (hasLibrary)
            Read<std::int32_t>();
        return *(_layoutById[id] = &layout);
    }

    const ClassLayout& KnownLayout(std::int32_t id) const
    {
        const auto found = _layoutById.find(id);
        if (found == _layoutById.end())
            throw Error("reference to a missing class");
        return *found->second;
    }

    GraphObject ReadMembers(const ClassLayout& layout, int depth)
    {
        GraphObject object{.kind = GraphObject::Kind::Class, .layout = &layout};
        object.values.reserve(layout.memberTypes.size());
        for (const Type& type : layout.memberTypes)
        {
            const Value value = object.values.emplace_back(ReadValue(type, depth));
            if (value.IsNull() && value.bits != 1)
                throw Error("a run of nulls outside an array");
        }
        return object;
    }

    GraphObject ReadGeneralArray(int depth)
    {
        const auto shape = Read<ArrayShape>();
        if (shape > ArrayShape::RectangularOffset || ReadCount() != 1)
            throw Error("an array of several dimensions");
        const std::size_t length = ReadCount();
        if (shape >= ArrayShape::SingleOffset)
            Read<std::int32_t>();
        return ReadItems(_graph.itemTypes.emplace_back(ReadType(Read<BinaryType>())), length, depth);
    }

    GraphObject ReadItems(const Type& type, std::size_t length, int depth)
    {
        if (type.kind == BinaryType::Primitive && type.primitive == PrimitiveType::Byte)
            return {.kind = GraphObject::Kind::ByteArray, .data = std::string(AsText(Take(length)))};

        GraphObject array{.kind = GraphObject::Kind::Array, .itemType = &type};
        while (length > 0)
        {
            const Value value = array.values.emplace_back(ReadValue(type, depth));
            const std::size_t slots = value.IsNull() ? value.bits : 1;
            if (slots > length)
                throw Error("a run of nulls overruns its array");
            length -= slots;
        }
        return array;
    }

    static constexpr std::size_t NoObject = std::numeric_limits<std::size_t>::max();

    ByteView _rest;
    std::size_t _streamSize;
    Graph _graph;
    std::vector<std::size_t> _indexByDenseId;
    std::unordered_map<std::int32_t, std::size_t> _indexById;
    std::unordered_map<std::int32_t, const ClassLayout*> _layoutById;
};

} // namespace

Graph Graph::Parse(ByteView bytes, std::size_t* length)
{
    Parser parser(bytes);
    Graph graph = parser.Parse();
    if (length)
        *length = bytes.size() - parser.BytesLeft();
    return graph;
}

} // namespace pelmora::nrbf
