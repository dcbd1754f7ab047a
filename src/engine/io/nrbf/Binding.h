#pragma once

#include "engine/core/FlatMap.h"
#include "engine/io/nrbf/Graph.h"

#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace pelmora::nrbf
{

/// Shared records are looked up once each, so a stream of many of them wants constant-time lookups.
struct SharedKeyHash
{
    template <class Key>
    std::size_t operator()(const std::pair<Key, const Type*>& key) const
    {
        return std::hash<Key>()(key.first) ^ (std::hash<const Type*>()(key.second) * 0x9E3779B97F4A7C15ull);
    }
};

/// Counts one level of records within records, and throws at a depth that only a circle or an attack reaches.
class Nesting
{
public:
    explicit Nesting(int& depth);
    ~Nesting() { --_depth; }

private:
    int& _depth;
};

/// Hands out the objects of a parsed stream, checking each against the type that is asked for. A `Type` given to it
/// must outlive it. Everything throws `Error`.
class Reader
{
public:
    Reader(ByteView bytes, std::size_t* length);

    Value Root() const { return _graph.root; }

    /// Also from a boxed number or an enum.
    std::uint64_t Primitive(Value value, PrimitiveType primitive);
    const std::string& Data(Value value, GraphObject::Kind kind);
    /// The first `count` slots of an array, or all of them.
    std::vector<Value> Items(Value array, std::size_t itemSize, std::optional<std::size_t> count = {});
    /// The items of a generic list or of an array.
    std::vector<Value> ListItems(Value value, const Type& list, std::size_t itemSize);

    bool IsInstance(Value value, const Type& type) const;
    const GraphObject& Instance(Value value, const Type& type);
    static std::optional<Value> Member(const GraphObject& instance, std::string_view name);

    /// Where the pointer that was made from this object is kept.
    std::shared_ptr<void>& Shared(Value value, const Type& type) { return _shared[{value.bits, &type}]; }
    Nesting Nest() { return Nesting(_depth); }

    /// Notes that the requested value can hold this type.
    void Allow(const Type& type) { _allowed.insert(&type); }
    /// Refuses a stream that names any class which was not allowed.
    void CheckClasses() const;

private:
    const GraphObject& Resolve(Value value, GraphObject::Kind kind) const;
    /// Shared references and runs of nulls let a few bytes stand for any amount of data, so what is made is counted.
    void Spend(std::size_t bytes);

    Graph _graph;
    std::size_t _budget;
    int _depth = 0;
    std::unordered_set<const Type*> _allowed;
    std::unordered_map<std::pair<std::uint64_t, const Type*>, std::shared_ptr<void>, SharedKeyHash> _shared;
};

/// Collects objects into a stream. A `Type` given to it must outlive it.
class Writer
{
public:
    struct Field
    {
        std::string_view name;
        const Type* type;
        Value value;
    };

    Value Data(GraphObject::Kind kind, std::string_view data);
    Value Array(const Type& itemType, std::vector<Value> items);
    Value Instance(const Type& type, const std::vector<Field>& fields);

    /// The object that was made from this pointer, if it has been written.
    const Value* Written(const void* pointer, const Type& type) const { return _shared.Find({pointer, &type}); }
    /// Keeps the pointer alive until the stream is finished, so that no other object can take its address.
    void KeepWritten(std::shared_ptr<const void> pointer, const Type& type, Value written)
    {
        _shared.Emplace({pointer.get(), &type}, written);
        _kept.push_back(std::move(pointer));
    }
    Nesting Nest() { return Nesting(_depth); }

    Bytes Finish(Value root);

private:
    Graph _graph;
    int _depth = 0;
    std::unordered_map<const Type*, const ClassLayout*> _layouts;
    FlatMap<std::pair<const void*, const Type*>, Value, SharedKeyHash> _shared;
    std::vector<std::shared_ptr<const void>> _kept;
};

} // namespace pelmora::nrbf
