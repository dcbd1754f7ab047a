/*
 * Keeps the living containers in one file-wide list, whose newest entry is the current one, and
 * makes bound services lazily. A lookup goes through a container's own bindings first, then its
 * parent's, and the first match is created on the way out if need be. The initialise and dispose
 * steps each empty a binding's function pointer before calling it, so that neither runs twice for
 * one service.
 */
#include "engine/scene/Container.h"

#include "engine/core/Log.h"

#include <stdexcept>

namespace pelmora
{
namespace
{

std::vector<Container*> containers;

} // namespace

Container::Container(Container* parent) : _parent(parent)
{
    containers.push_back(this);
}

Container::~Container()
{
    Dispose();
    while (!_bindings.empty())
    {
        // Out of the list first, so that a destructor which asks for its own service finds none.
        const std::unique_ptr<Binding> last = std::move(_bindings.back());
        _bindings.pop_back();
    }
    std::erase(containers, this);
}

Container* Container::Current()
{
    return containers.empty() ? nullptr : containers.back();
}

Container::Binding& Container::AddBinding(const void* type)
{
    return *_bindings.emplace_back(new Binding{type});
}

void* Container::Find(const void* type)
{
    for (const auto& binding : _bindings)
    {
        if (binding->type == type)
            return InstanceOf(*binding);
    }
    return _parent ? _parent->Find(type) : nullptr;
}

void* Container::InstanceOf(Binding& binding)
{
    CallOnce(binding.create, binding);
    return binding.owner.IsAlive() ? binding.instance.get() : nullptr;
}

void Container::Initialize()
{
    // By index, because a service's step may bind more services and make the vector grow.
    for (size_t i = 0; i < _bindings.size(); ++i)
    {
        if (const auto initialize = std::exchange(_bindings[i]->initialize, nullptr))
            Log::Contain("Container", [&] { initialize(InstanceOf(*_bindings[i])); });
    }
}

void Container::Dispose()
{
    for (size_t i = _bindings.size(); i-- > 0;)
    {
        Binding& binding = *_bindings[i];
        const auto dispose = std::exchange(binding.dispose, nullptr);
        // A service that nobody asked for has no instance, so there is nothing to dispose.
        if (dispose && binding.instance && binding.owner.IsAlive())
            Log::Contain("Container", [&] { dispose(binding.instance.get()); });
    }
}

void Container::ThrowUnbound(const char* request)
{
    throw std::logic_error(fmt::format("no such service: {}", request));
}

} // namespace pelmora
