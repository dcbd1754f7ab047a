#pragma once

namespace pelmora::Memory
{

/// Gives back to the system the pages that the heap holds free. The pictures of a level are decoded on several
/// workers, and what they leave when the level closes is kept by the allocator otherwise. Takes a few milliseconds.
void ReturnFreed();

/// Sets up the allocator for a game that decodes pictures of several megabytes on workers: such blocks come straight
/// from the system and go back to it when freed. Otherwise the allocator starts keeping large blocks in the heap after
/// the first is freed, and each level leaves the heap a little more torn. Each of the game's threads has a heap of its
/// own: what a worker frees, a library's worth of records, would otherwise wait in a shared heap for the main thread's
/// next allocation to sort through in one frame, and the workers would wait for each other's allocations. Small blocks
/// are merged as they are freed, so that such a pile stays short where threads do share a heap.
void KeepLargeBlocksApart();

} // namespace pelmora::Memory
