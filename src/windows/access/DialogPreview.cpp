/*
 * Builds the framed preview once, then on each `Show` chooses between it and the dialog's
 * medallion, and loads the picture only when the frame is visible.
 */
#include "windows/access/DialogPreview.h"

#include "content/documents/LevelInfo.h"
#include "ui/cells/CellMarks.h"
#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Dialog.h"

namespace pelmora
{

void DialogPreview::Build(kit::Dialog& dialog, std::string icon, ThemedColor tone)
{
    const kit::Photo photo = dialog.Preview(tone);
    _imageBlock = photo.node.Parent();
    // Null for a dialog without a symbol, so `Show` has to check it.
    _medallion = dialog.Symbol() ? dialog.Symbol()->GetNode().Parent() : nullptr;
    _preview = photo.image.GetNode().Add<PreviewLoader>();
    CellMarks::Disc(photo.node, "Kind", std::move(icon), tone)
        .GetNode()
        .Place(Anchor::TopLeft, {CellMarks::Size, CellMarks::Size}, {-44, 44})
        .SetScale(1.5f);
}

void DialogPreview::Show(const LevelInfo& picture, bool withImageBlock) const
{
    _imageBlock->SetActive(withImageBlock);
    if (_medallion)
        _medallion->SetActive(!withImageBlock);
    if (withImageBlock)
        _preview->Load(PreviewLoader::Kind::Picture, picture.key);
}

// Also reached when `Show` loaded nothing, as the windows call it whenever they hide.
void DialogPreview::Release() const
{
    _preview->Release();
}

} // namespace pelmora
