#pragma once

#include "engine/core/Types.h"

#include <memory>

namespace pelmora
{

class EventItem;

/// Offers to reveal an event item for a video, after an explanation the first two times. `onUnlocked` runs once the
/// item is unlocked and saved. Nothing happens for an item that is found or revealed already.
void OfferEventItemUnlock(const std::shared_ptr<EventItem>& item, Callback onUnlocked);

} // namespace pelmora
