#pragma once

#include "engine/core/Task.h"

/// Waits for tasks, in game time. A cancelled token ends a wait by throwing `Cancelled`, which ends the waiter quietly.
namespace pelmora::TaskHelper
{

/// Tests the condition at once and then after every tick. A condition that holds wins over a cancelled token.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> condition, CancellationToken token = {});
/// About one frame.
Task<> WaitTick(CancellationToken token = {});
/// In whole milliseconds; less than one is no wait.
Task<> WaitTime(float seconds, CancellationToken token = {});

} // namespace pelmora::TaskHelper
