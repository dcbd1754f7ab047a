/*
 * Builds the dialog that sells a locked collection for coins. It keeps the title, cover image and
 * button caption in fields, so other methods of the window can fill them after Build has run.
 */
#include "progress/views/CoinsPanel.h"
#include "ui/cells/CellMarks.h"
#include "ui/kit/Kit.h"
#include "windows/collections/CollectionPieces.h"
#include "windows/collections/UnlockBookWindow.h"

namespace pelmora
{

using namespace kit;

void UnlockBookWindow::Build()
{
    _coinsPanel = TopBar(SafeContent(Content()), {}).Trailing().AddChild<CoinsPanelAnimation>("Coins");

    Dialog dialog(*this, {.text = "unlock_collection_window_description"});
    _titleText = dialog.Title();

    const Photo cover = CollectionPieces::Cover(dialog);
    _preview = cover.image;
    Node& lock = CellMarks::Disc(cover.node, "Lock", "lock", Tone::Accent).GetNode();
    // A negative y moves the lock down by half its unscaled size, so it hangs over the cover's
    // lower edge.
    lock.Place(Anchor::Bottom, {CellMarks::Size, CellMarks::Size}, {0, -CellMarks::Size / 2}).SetScale(1.3f);

    // Raw passes "0" as literal text rather than a localization key, and the caption stays
    // reachable through _buyByCoinsButtonText.
    PillButton& buy = dialog.Action("Buy", Raw("0"), {.picture = Sprite::Art("coin")});
    buy.OnTap(this, &UnlockBookWindow::BuyByCoins);
    _buyByCoinsButtonText = buy.Caption();
    dialog.CloseButton();
}

} // namespace pelmora
