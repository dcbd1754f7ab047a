#pragma once

#include "engine/scene/Node.h"

namespace pelmora
{

/// A template is a function that builds an object under a parent and returns its main component.
template <class T>
using Template = std::function<T&(Node& parent)>;

/// Templates that are asked for by name.
namespace Templates
{

void Register(std::string name, Template<Component> build);

/// Builds the template of that name under `parent`; null when there is none.
Component* Instantiate(std::string_view name, Node& parent);

/// The same, and null also when its main component is not a T.
template <class T>
T* Instantiate(std::string_view name, Node& parent)
{
    return dynamic_cast<T*>(Instantiate(name, parent));
}

} // namespace Templates

} // namespace pelmora
