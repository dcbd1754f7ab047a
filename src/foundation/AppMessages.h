#pragma once

namespace pelmora
{

/// On the message bus: the app went to the background.
struct ApplicationPause
{};

/// On the message bus: the app came back to the foreground.
struct ApplicationUnpause
{};

/// On the message bus: the window gained or lost the input focus.
struct ApplicationFocus
{
    bool hasFocus = false;
};

} // namespace pelmora
