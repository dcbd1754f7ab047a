#pragma once

#include "engine/core/Event.h"

namespace pelmora
{

/// Brings up the app services (analytics, crash reports, remote configuration) once a run, after consent.
/// If their dependencies are missing they stay down, and every remote value reads its default.
class AppServicesManager
{
public:
    static void Initialize();
    static bool IsInitialized();

    /// Raised once. Whoever may come late tests `IsInitialized` first.
    static inline Event<> OnInitialized;
};

} // namespace pelmora
