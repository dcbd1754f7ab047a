#include "engine/io/nrbf/Graph.h"

#include "engine/io/nrbf/Records.h"

#include <fmt/format.h>

#include <array>

namespace pelmora::nrbf
{
namespace
{

struct PrimitiveInfo
{
    std::string_view name;
    std::size_t size;
};

const PrimitiveInfo& InfoOf(PrimitiveType primitive)
{
    // clang-format off
    static constexpr std::array<PrimitiveInfo, 17> byNumber{{
        {}, {"Boolean", 1}, {"Byte", 1}, {"Char", 0}, {}, {"Decimal", 0}, {"Double", 8}, {"Int16", 2}, {"Int32", 4},
        {"Int64", 8}, {"SByte", 1}, {"Single", 4}, {"TimeSpan", 8}, {"DateTime", 8}, {"UInt16", 2}, {"UInt32", 4},
        {"UInt64", 8}}};
    // clang-format on
    const auto number = static_cast<std::size_t>(primitive);
    if (number >= byNumber.size() || byNumber[number].name.empty())
        throw Error("unknown primitive type");
    return byNumber[number];
}

} // namespace

std::size_t SizeOf(PrimitiveType primitive)
{
    return InfoOf(primitive).size;
}

Type Type::Of(PrimitiveType primitive)
{
    return {BinaryType::Primitive, fmt::format("System.{}", InfoOf(primitive).name), primitive};
}

Type Type::ArrayOf(const Type& item)
{
    const std::string name = item.name + "[]";
    switch (item.kind)
    {
    case BinaryType::Primitive:
        return {BinaryType::PrimitiveArray, name, item.primitive};
    case BinaryType::String:
        return {BinaryType::StringArray, name};
    case BinaryType::Object:
        return {BinaryType::ObjectArray, name};
    case BinaryType::Class:
        return {BinaryType::Class, name};
    default:
        return {BinaryType::SystemClass, name};
    }
}

Type Type::Generic(std::string_view name, std::initializer_list<const Type*> arguments)
{
    std::vector<std::string> qualified;
    for (const Type* argument : arguments)
    {
        const std::string_view library = argument->kind == BinaryType::Class ? OwnLibrary : "mscorlib";
        qualified.push_back(fmt::format("[{}, {}]", argument->name, library));
    }
    return {BinaryType::SystemClass, fmt::format("{}[{}]", name, fmt::join(qualified, ","))};
}

Value Graph::Add(GraphObject object)
{
    objects.push_back(std::move(object));
    return {.kind = Value::Kind::Object, .bits = objects.size() - 1};
}

} // namespace pelmora::nrbf
