/*
 * Builds the invitation dialog with a cover, a progress row and a play button.
 */
#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Kit.h"
#include "windows/collections/CollectionPieces.h"
#include "windows/collections/ContinueCollectionWindow.h"

namespace pelmora
{

using namespace kit;

void ContinueCollectionWindow::Build()
{
    Dialog dialog(*this, {.text = "continue_collection_description"});
    // Has no key here because the heading contains the collection's title, which Initialize fills
    // in.
    _title = dialog.Title();
    _preview = CollectionPieces::Cover(dialog).image.GetNode().Add<PreviewLoader>();

    Node& progress = Row(dialog.Body(), "Progress", {.spacing = 28});
    _progressText = kit::Text(progress, "Count", {}, Type::Strong);
    _progressBar = Meter(progress, "Meter");
    // The track takes the width that the count and the gift leave.
    Flex(Fix(*_progressBar->Parent(), {}, 26));
    Picture(progress, "Gift", Sprite::Emoji("🎁"), {92, 92});

    dialog.Primary("Play", "continue_collection_btn", "play_arrow").OnTap(this, &ContinueCollectionWindow::OnPlay);
    dialog.CloseButton();
}

} // namespace pelmora
