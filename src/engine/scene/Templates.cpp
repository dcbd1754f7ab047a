/*
 * Keeps one table of build functions for the whole program; registering a name twice keeps the
 * later function, and `std::less<>` lets a `string_view` be looked up without making a string.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Statics.h"

#include <map>

namespace pelmora::Templates
{
namespace
{

std::map<std::string, Template<Component>, std::less<>> templates;

const StaticReset reset([] { templates.clear(); });

} // namespace

void Register(std::string name, Template<Component> build)
{
    templates[std::move(name)] = std::move(build);
}

Component* Instantiate(std::string_view name, Node& parent)
{
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : &found->second(parent);
}

} // namespace pelmora::Templates
