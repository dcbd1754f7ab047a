/*
 * Hooks the support mail call to the click of the button on its node, if there is one.
 */
#include "ui/widgets/SupportButton.h"

#include "engine/canvas/input/Button.h"
#include "services/device/Support.h"

namespace pelmora
{

void SupportButton::OnStart()
{
    if (Button* button = GetNode().Get<Button>())
        button->OnClick.Subscribe(this, &Support::SendEmail);
}

} // namespace pelmora
