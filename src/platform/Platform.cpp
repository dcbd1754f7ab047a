/*
 * Holds the one set of launch options, which a statics reset returns to their defaults.
 */
#include "platform/Platform.h"

namespace pelmora::platform
{
namespace
{

const StaticReset reset([] { Options() = {}; });

} // namespace

LaunchOptions& Options()
{
    static LaunchOptions options;
    return options;
}

} // namespace pelmora::platform
