#pragma once

namespace pelmora::Memory
{

/// Gives back to the system the pages that the heap holds free. The pictures of a level are decoded on several
/// workers, and what they leave when the level closes is kept by the allocator otherwise. Takes a few milliseconds.
void ReturnFreed();

/// Sets up the allocator for a game that decodes pictures of several megabytes on workers: such blocks come straight
/// from the system and go back to it when freed, and the workers share a few heaps. Otherwise the allocator starts
/// keeping large blocks in the heap after the first is freed, and each level leaves the heap a little more torn.
/// Small blocks are merged as they are freed: since a worker may share the main thread's heap, the allocator would
/// otherwise pile up what a worker frees, a library's worth of records, for the main thread's next large block to
/// gather in one frame.
void KeepLargeBlocksApart();

} // namespace pelmora::Memory
