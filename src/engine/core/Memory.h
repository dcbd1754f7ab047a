#pragma once

namespace pelmora::Memory
{

/// Gives back to the system the pages that the heap holds free. The pictures of a level are decoded on several
/// workers, and what they leave when the level closes is kept by the allocator otherwise. Takes a few milliseconds.
void ReturnFreed();

} // namespace pelmora::Memory
