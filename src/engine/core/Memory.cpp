#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelmora::Memory
{

void ReturnFreed()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace pelmora::Memory
