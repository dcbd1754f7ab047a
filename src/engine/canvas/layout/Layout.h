#pragma once

#include "engine/canvas/layout/AspectFitter.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LayoutItem.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/layout/StackLayout.h"

/// The layout pass: all widths from the top of the tree down, and then all heights, which may depend on them.
/// It visits only what has changed.
namespace pelmora::Layout
{

/// Lays out what has changed under `root` now, instead of later in the frame, along with any layouts that hold it.
void Refresh(Node& root);

} // namespace pelmora::Layout
