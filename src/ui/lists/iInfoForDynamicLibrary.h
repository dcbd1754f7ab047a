#pragma once

#include <string>

namespace pelmora
{

/// A record that a recycling list can show: a picture, a collection, an event, an event item or a category.
class iInfoForDynamicLibrary
{
public:
    virtual ~iInfoForDynamicLibrary() = default;
    virtual const std::string& Key() const = 0;
};

} // namespace pelmora
