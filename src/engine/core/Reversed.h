#pragma once

#include <iterator>

namespace pelmora
{

/// Walks a container from its back: `for (const auto& item : Reversed(items))`. The range views of the standard
/// library would do, but not every compiler of ours can use them.
template <class Container>
class Reversed
{
public:
    explicit Reversed(Container& container) : _container(container) {}

    auto begin() const { return std::rbegin(_container); }
    auto end() const { return std::rend(_container); }

private:
    Container& _container;
};

} // namespace pelmora
