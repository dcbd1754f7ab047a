#pragma once

#include "engine/core/Types.h"

namespace pelmora
{

class GDPRWindow;

// UNBUILT
class QuorvelGdprController
{
public:
    QuorvelGdprController(GDPRWindow&, std::string /*acceptKey*/) {}

    Callback OnGdprShouldShow;
    std::function<void(bool accepted)> OnGdprSuccessAccepted;

    void Initialize() { CallOnce(OnGdprSuccessAccepted, false); }
};

} // namespace pelmora
