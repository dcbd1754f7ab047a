/*
 * Declares a window without contents, whose Initialize ignores both arguments and whose Build adds
 * nothing.
 */
#pragma once

#include "ui/windows/BaseWindow.h"

namespace pelmora
{

// UNBUILT
class MoreGamesWebViewWindow : public BaseWindow
{
public:
    void Initialize(std::string /*placement*/, Callback /*onClose*/ = {}) {}

protected:
    void Build() override {}
};

} // namespace pelmora
