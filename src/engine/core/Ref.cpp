/*
 * Keeps the throw out of the `Ref` template, whose header then needs no `<stdexcept>`.
 */
#include "engine/core/Ref.h"

#include <stdexcept>

namespace pelmora::detail
{

void ThrowEmptyRef()
{
    throw std::logic_error("followed a Ref whose object is gone or was never set");
}

} // namespace pelmora::detail
