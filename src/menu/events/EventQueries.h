#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pelmora
{

class EventInfo;

/// What the menu asks about events. Until their document is loaded there are none.
namespace EventQueries
{

bool IsLoaded();
/// Null when none is running, or the player has completed it.
std::shared_ptr<EventInfo> Running();
/// Those that have ended or are completed, the latest start first.
std::vector<std::shared_ptr<EventInfo>> Past();

/// The share of its items that are collected; 0 for an event without any.
float Progress(const EventInfo& event);
/// A share as a percentage of up to seven digits: "33.33333%".
std::string PercentText(float share);

} // namespace EventQueries

} // namespace pelmora
