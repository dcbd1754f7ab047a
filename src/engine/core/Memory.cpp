#include "engine/core/Memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelmora::Memory
{
namespace
{

constexpr int LargeBlockBytes = 256 * 1024;
/// The main thread, the workers, the transfers, the sound and the renderer's threads that allocate.
constexpr int Heaps = 16;

} // namespace

void ReturnFreed()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void KeepLargeBlocksApart()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_ARENA_MAX, Heaps);
    mallopt(M_MXFAST, 0);
#endif
}

} // namespace pelmora::Memory
