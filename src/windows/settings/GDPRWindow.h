/*
 * Declares a window that animates its alpha, builds no content and exposes one public event.
 */
#pragma once

#include "ui/windows/BaseWindowAnimatedAlpha.h"

namespace pelmora
{

// UNBUILT
class GDPRWindow : public BaseWindowAnimatedAlpha
{
public:
    Event<> OnGdprWindowAccept;

protected:
    void Build() override {}
};

} // namespace pelmora
