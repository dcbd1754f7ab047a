#include "engine/io/nrbf/Records.h"

#include <unordered_map>

namespace pelmora::nrbf
{
namespace
{

constexpr std::int32_t RootId = 1;
constexpr std::int32_t LibraryId = 2;
constexpr std::int32_t NoHeaderId = -1;

/// Writes a graph breadth first: strings where they are first used, other objects after whoever refers to them.
class Emitter
{
public:
    explicit Emitter(const Graph& graph) : _graph(graph), _ids(graph.objects.size()) {}

    Bytes Emit()
    {
        Put(RecordType::Header, RootId, NoHeaderId, MajorVersion, MinorVersion);
        _ids[_graph.root.bits] = RootId;
        _pending.push_back(_graph.root.bits);
        for (; !_pending.empty(); _pending.pop_front())
            PutObject(_pending.front());
        Put(RecordType::End);
        return std::move(_bytes);
    }

private:
    void PutRaw(const void* data, std::size_t size)
    {
        const auto* first = static_cast<const std::uint8_t*>(data);
        _bytes.insert(_bytes.end(), first, first + size);
    }

    void Put(auto... numbers) { (PutRaw(&numbers, sizeof numbers), ...); }

    static std::int32_t Count(const auto& items)
    {
        if (!std::in_range<std::int32_t>(items.size()))
            throw Error("too many items for a stream");
        return static_cast<std::int32_t>(items.size());
    }

    void PutString(std::string_view text)
    {
        std::int32_t length = Count(text);
        for (; length >= 0x80; length >>= 7)
            Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        PutRaw(text.data(), text.size());
    }

    /// Comes before the first class or array of classes, any of which may name it.
    void DeclareLibrary()
    {
        if (std::exchange(_libraryDeclared, true))
            return;
        Put(RecordType::Library, LibraryId);
        PutString(OwnLibrary);
    }

    void PutTypeDetails(const Type& type)
    {
        if (type.kind == BinaryType::Primitive || type.kind == BinaryType::PrimitiveArray)
            Put(type.primitive);
        if (type.kind == BinaryType::SystemClass || type.kind == BinaryType::Class)
            PutString(type.name);
        if (type.kind == BinaryType::Class)
            Put(LibraryId);
    }

    void PutValue(const Type& declared, Value value)
    {
        if (value.IsNull())
            Put(RecordType::Null);
        else if (value.kind == Value::Kind::Object)
            PutReference(value.bits);
        else
        {
            if (declared.kind != BinaryType::Primitive)
                Put(RecordType::TypedPrimitive, value.primitive);
            PutRaw(&value.bits, SizeOf(value.primitive));
        }
    }

    void PutReference(std::size_t index)
    {
        if (_ids[index] == 0)
        {
            _ids[index] = ++_lastId;
            if (_graph.objects[index].kind == GraphObject::Kind::String)
                return PutObject(index);
            _pending.push_back(index);
        }
        Put(RecordType::Reference, _ids[index]);
    }

    void PutObject(std::size_t index)
    {
        const GraphObject& object = _graph.objects[index];
        const std::int32_t id = _ids[index];
        switch (object.kind)
        {
        case GraphObject::Kind::String:
            Put(RecordType::String, id);
            PutString(object.data);
            break;
        case GraphObject::Kind::ByteArray:
            Put(RecordType::PrimitiveArray, id, Count(object.data), PrimitiveType::Byte);
            PutRaw(object.data.data(), object.data.size());
            break;
        case GraphObject::Kind::Array:
            PutArrayHead(id, *object.itemType, Count(object.values));
            for (const Value& item : object.values)
                PutValue(*object.itemType, item);
            break;
        case GraphObject::Kind::Class:
            PutClassHead(id, *object.layout);
            for (std::size_t i = 0; i < object.values.size(); ++i)
                PutValue(object.layout->memberTypes[i], object.values[i]);
            break;
        }
    }

    void PutArrayHead(std::int32_t id, const Type& item, std::int32_t length)
    {
        if (item.kind == BinaryType::Primitive)
            return Put(RecordType::PrimitiveArray, id, length, item.primitive);
        if (item.kind == BinaryType::String || item.kind == BinaryType::Object)
            return Put(item.kind == BinaryType::String ? RecordType::StringArray : RecordType::ObjectArray, id, length);

        constexpr std::int32_t Rank = 1;
        DeclareLibrary();
        Put(RecordType::Array, id, item.name.ends_with("[]") ? ArrayShape::Jagged : ArrayShape::Single, Rank, length,
            item.kind);
        PutTypeDetails(item);
    }

    void PutClassHead(std::int32_t id, const ClassLayout& layout)
    {
        const auto [first, isFirst] = _firstIdByLayout.try_emplace(&layout, id);
        if (!isFirst)
            return Put(RecordType::ClassWithId, id, first->second);

        const bool isOwn = layout.type.kind == BinaryType::Class;
        DeclareLibrary();
        Put(isOwn ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes, id);
        PutString(layout.type.name);
        Put(Count(layout.memberNames));
        for (const std::string& name : layout.memberNames)
            PutString(name);
        for (const Type& type : layout.memberTypes)
            Put(type.kind);
        for (const Type& type : layout.memberTypes)
            PutTypeDetails(type);
        if (isOwn)
            Put(LibraryId);
    }

    const Graph& _graph;
    Bytes _bytes;
    /// By the object's index; 0 until it is first referred to.
    std::vector<std::int32_t> _ids;
    std::int32_t _lastId = LibraryId;
    std::deque<std::size_t> _pending;
    std::unordered_map<const ClassLayout*, std::int32_t> _firstIdByLayout;
    bool _libraryDeclared = false;
};

} // namespace

Bytes Graph::Emit() const
{
    return Emitter(*this).Emit();
}

} // namespace pelmora::nrbf
