/*
 * Keeps the first instance in `kept` and routes the camera and routine calls to it, so they need
 * an instance to have been created before.
 */
#include "foundation/routines/OnceOnScene.h"

#include "engine/canvas/input/Input.h"
#include "engine/scene/Node.h"

namespace pelmora
{

namespace
{
Ref<OnceOnScene> kept;
}

Node& OnceOnScene::Camera()
{
    return kept->GetNode();
}

Input& OnceOnScene::EventSystem()
{
    return Input::Current();
}

RoutineHandle OnceOnScene::PublicStartRoutine(Routine routine)
{
    return kept->StartRoutine(std::move(routine));
}

void OnceOnScene::OnCreated()
{
    if (kept)
    {
        GetNode().Destroy();
        return;
    }
    kept = this;
    GetNode().KeepAcrossScenes();
}

} // namespace pelmora
