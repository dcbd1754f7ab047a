#pragma once

#include "engine/scene/Component.h"

namespace pelmora
{

class Input;

/// Stands for the view and the input that every scene shares. The first one is kept for the whole run;
/// a later one destroys itself.
class OnceOnScene : public Component
{
public:
    /// The node that is seen through the window: its space is the window's pixels.
    static Node& Camera();
    static Input& EventSystem();
    static RoutineHandle PublicStartRoutine(Routine routine);

protected:
    void OnCreated() override;
};

} // namespace pelmora
