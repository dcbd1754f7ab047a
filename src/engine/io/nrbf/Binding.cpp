#include "engine/io/nrbf/Binding.h"

#include <algorithm>
#include <set>

namespace pelmora::nrbf
{
namespace
{

constexpr int MaxRecordDepth = 128;
constexpr std::size_t BaseBudget = 8 << 20;
constexpr std::size_t BudgetPerStreamByte = 64;

/// The names that collections and boxed values bring with them.
// clang-format off
const std::set<std::string_view> SystemNames{
    "System.Boolean", "System.Byte", "System.DateTime", "System.Double", "System.Int16", "System.Int32", "System.Int64",
    "System.Object", "System.SByte", "System.Single", "System.String", "System.TimeSpan", "System.UInt16",
    "System.UInt32", "System.UInt64", "System.Nullable`1", "System.ValueTuple`2",
    "System.Collections.Generic.Dictionary`2", "System.Collections.Generic.GenericEqualityComparer`1",
    "System.Collections.Generic.HashSet`1", "System.Collections.Generic.IEqualityComparer`1",
    "System.Collections.Generic.KeyValuePair`2", "System.Collections.Generic.List`1",
    "System.Collections.Generic.ObjectEqualityComparer`1"};
// clang-format on

std::string_view OuterName(std::string_view name)
{
    return name.substr(0, name.find('['));
}

/// The class itself and its generic arguments, without their libraries.
std::vector<std::string_view> ClassesIn(std::string_view name)
{
    std::vector<std::string_view> classes;
    while (true)
    {
        const std::string_view next = name.substr(0, name.find_first_of("[],"));
        if (!next.empty())
            classes.push_back(next);
        const std::size_t bracket = name.find('[');
        if (bracket == name.npos)
            return classes;
        name.remove_prefix(bracket + 1);
    }
}

std::size_t SlotCount(const GraphObject& array)
{
    std::size_t count = 0;
    for (const Value& value : array.values)
        count += value.IsNull() ? value.bits : 1;
    return count;
}

} // namespace

Nesting::Nesting(int& depth) : _depth(depth)
{
    if (depth == MaxRecordDepth)
        throw Error("records are nested too deeply or form a circle");
    ++depth;
}

Reader::Reader(ByteView bytes, std::size_t* length)
    : _graph(Graph::Parse(bytes, length)), _budget(BaseBudget + bytes.size() * BudgetPerStreamByte)
{}

const GraphObject& Reader::Resolve(Value value, GraphObject::Kind kind) const
{
    if (value.kind != Value::Kind::Object || _graph.objects[value.bits].kind != kind)
        throw Error("a value of the wrong kind");
    return _graph.objects[value.bits];
}

void Reader::Spend(std::size_t bytes)
{
    if (bytes > _budget)
        throw Error("the stream stands for too much data");
    _budget -= bytes;
}

std::uint64_t Reader::Primitive(Value value, PrimitiveType primitive)
{
    if (value.kind == Value::Kind::Object)
    {
        const GraphObject& box = Resolve(value, GraphObject::Kind::Class);
        const std::optional<Value> enumValue = Member(box, "value__");
        if (enumValue)
            Allow(box.layout->type);
        value = enumValue ? *enumValue : Member(box, "m_value").value_or(Value());
    }
    if (value.kind != Value::Kind::Primitive || value.primitive != primitive)
        throw Error("a primitive of the wrong type");
    return value.bits;
}

const std::string& Reader::Data(Value value, GraphObject::Kind kind)
{
    static const std::string& nothing = *new std::string;
    const std::string& data = value.IsNull() ? nothing : Resolve(value, kind).data;
    Spend(data.size());
    return data;
}

std::vector<Value> Reader::Items(Value array, std::size_t itemSize, std::optional<std::size_t> count)
{
    static const GraphObject& none = *new GraphObject{GraphObject::Kind::Array};
    const GraphObject& object = array.IsNull() ? none : Resolve(array, GraphObject::Kind::Array);
    const std::size_t slots = SlotCount(object);
    const std::size_t wanted = count.value_or(slots);
    if (wanted > slots)
        throw Error("a list is longer than its array");
    Spend(wanted * (itemSize + sizeof(Value)) + object.values.size());

    std::vector<Value> items;
    items.reserve(wanted);
    for (auto value = object.values.begin(); items.size() < wanted; ++value)
    {
        if (value->IsNull())
            items.resize(std::min<std::size_t>(items.size() + value->bits, wanted));
        else
            items.push_back(*value);
    }
    return items;
}

std::vector<Value> Reader::ListItems(Value value, const Type& list, std::size_t itemSize)
{
    Allow(list);
    if (!IsInstance(value, list))
        return Items(value, itemSize);

    const GraphObject& instance = Instance(value, list);
    const std::uint64_t size = Primitive(Member(instance, "_size").value_or(Value()), PrimitiveType::Int32);
    return Items(Member(instance, "_items").value_or(Value()), itemSize, size);
}

bool Reader::IsInstance(Value value, const Type& type) const
{
    const ClassLayout* layout = value.kind == Value::Kind::Object ? _graph.objects[value.bits].layout : nullptr;
    return layout && OuterName(layout->type.name) == OuterName(type.name);
}

const GraphObject& Reader::Instance(Value value, const Type& type)
{
    if (!IsInstance(value, type))
        throw Error("expected an object of the class " + type.name);
    Allow(type);
    const GraphObject& instance = _graph.objects[value.bits];
    Spend(instance.values.size() * sizeof(Value));
    return instance;
}

std::optional<Value> Reader::Member(const GraphObject& instance, std::string_view name)
{
    const std::vector<std::string>& names = instance.layout->memberNames;
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? std::nullopt : std::optional(instance.values[found - names.begin()]);
}

void Reader::CheckClasses() const
{
    std::set<std::string_view> allowed = SystemNames;
    for (const Type* type : _allowed)
    {
        for (const std::string_view name : ClassesIn(type->name))
            allowed.insert(name);
    }

    const auto check = [&](const Type& type) {
        if (!std::ranges::all_of(ClassesIn(type.name), [&](std::string_view name) { return allowed.contains(name); }))
            throw Error("the stream names a class that does not belong in it");
    };
    std::ranges::for_each(_graph.itemTypes, check);
    for (const ClassLayout& layout : _graph.layouts)
    {
        check(layout.type);
        std::ranges::for_each(layout.memberTypes, check);
    }
}

Value Writer::Data(GraphObject::Kind kind, std::string_view data)
{
    return _graph.Add({.kind = kind, .data = std::string(data)});
}

Value Writer::Array(const Type& itemType, std::vector<Value> items)
{
    return _graph.Add({.kind = GraphObject::Kind::Array, .values = std::move(items), .itemType = &itemType});
}

Value Writer::Instance(const Type& type, const std::vector<Field>& fields)
{
    const ClassLayout*& layout = _layouts[&type];
    if (!layout)
    {
        ClassLayout& made = _graph.layouts.emplace_back(ClassLayout{type});
        for (const Field& field : fields)
        {
            made.memberNames.emplace_back(field.name);
            made.memberTypes.push_back(*field.type);
        }
        layout = &made;
    }
    if (!std::ranges::equal(fields, layout->memberNames, {}, &Field::name))
        throw Error("records of the class " + type.name + " differ in their members");

    std::vector<Value> values(fields.size());
    std::ranges::transform(fields, values.begin(), &Field::value);
    return _graph.Add({.kind = GraphObject::Kind::Class, .values = std::move(values), .layout = layout});
}

Bytes Writer::Finish(Value root)
{
    if (root.IsNull())
        throw Error("there is no value to write");
    if (root.kind == Value::Kind::Primitive)
    {
        const Type primitive = Type::Of(root.primitive);
        root = Instance({BinaryType::SystemClass, primitive.name}, {{"m_value", &primitive, root}});
    }
    _graph.root = root;
    return _graph.Emit();
}

} // namespace pelmora::nrbf
