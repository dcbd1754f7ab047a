#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"

namespace pelmora
{

class Field;
struct RuntimeLevelData;

// UNBUILT
class GameController : public Component
{
public:
    static inline std::string NextZoneKey;
    static inline std::string LastOpenedLevelKey;

    Event<std::shared_ptr<RuntimeLevelData>> OnLevelStart;
    Event<> OnLevelEnd;

    void Dispose() {}
    void PrepareGame(auto...) {}
    void PrepareNextGame(auto...) {}
    void PrepareTutorial(auto...) {}
    /// Must be false once the level has ended: the hint button refunds a paid hint by it.
    bool CanHint() const { return false; }
    void Hint() {}
    void SetLevelTimerState(bool /*running*/) {}
    pelmora::Field& Field() const { return *Inject<pelmora::Field>(); }
};

} // namespace pelmora
