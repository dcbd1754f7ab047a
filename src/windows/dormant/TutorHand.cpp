/*
 * Shows the hint hand with a fade and removes it at the first touch, recording that the hint was
 * seen.
 */
#include "windows/dormant/TutorHand.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "progress/ApplicationData.h"

namespace pelmora
{

void TutorHand::SetActive(bool active)
{
    constexpr float FadeSeconds = 0.3f;
    GetNode().SetActive(active);
    // Alpha starts from 0 on each activation, so the fade always runs in full; hiding is
    // immediate.
    if (active)
        Animate::Fade(GetNode().Ensure<CanvasGroup>().SetAlpha(0), 1, FadeSeconds);
}

void TutorHand::Update()
{
    if (Input::Current().Touches().empty())
        return;
    ApplicationData::SetTutorShown(true);
    SetActive(false);
}

} // namespace pelmora
