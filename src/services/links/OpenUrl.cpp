/*
 * Subscribes to the node's button, if it has one; `url` is read at the click, so later changes to
 * it count.
 */
#include "services/links/OpenUrl.h"

#include "engine/canvas/input/Button.h"
#include "services/links/LinkHelper.h"

namespace pelmora
{

void OpenUrl::OnStart()
{
    if (Button* button = GetNode().Get<Button>())
        button->OnClick.Subscribe(this, [this] { LinkHelper::OpenInBrowser(url); });
}

} // namespace pelmora
