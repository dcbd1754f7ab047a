/*
 * Builds the collection screen: a top bar with the energy and lives panels, and below it a list of
 * pictures whose header holds the summary card. The summary goes into the list's own header, so
 * the list has to be created first. Title, cover and count stay empty until BookWindow's
 * Initialize and RefreshLibrary fill them.
 */
#include "progress/views/CurrencyItemPanel.h"
#include "ui/cells/BookView.h"
#include "ui/cells/PreviewLoader.h"
#include "ui/kit/Kit.h"
#include "ui/lists/DynamicLibrary.h"
#include "ui/screen/BannerArea.h"
#include "windows/collections/BookWindow.h"

namespace pelmora
{

using namespace kit;

namespace
{

constexpr float CoverHeight = 420;
constexpr float ProgressHeight = 170;
constexpr float SummaryTop = 12;

} // namespace

void BookWindow::Build()
{
    Page page(Content(), {});
    SetBackButton(page.bar.BackButton());
    _titleText = page.bar.Title();
    _topPanel = page.bar.Trailing();
    _energyPanel = _topPanel->AddChild<EnergyPanel>("Energy");
    _livesPanel = _topPanel->AddChild<LivesPanel>("Lives");

    // The list leaves 12 + 420 + 170 = 602 plus a margin for the header; the card, inset by the
    // same 12 and margin, has 590 left, just enough for cover and progress.
    const ListSettings settings{.topOffset = SummaryTop + CoverHeight + ProgressHeight + Margin};
    Node& body = page.body.AddChild<BannerAreaResizer>("AboveBanner").GetNode();
    _dynamicLibrary = body.AddChild<DynamicLibrary>("Pictures", settings, MakeCell<BookView>);
    BuildSummary(_dynamicLibrary->Header());
}

void BookWindow::BuildSummary(Node& header)
{
    Node& card = Card(header, "Summary").Fill({.left = Margin, .top = SummaryTop, .right = Margin, .bottom = Margin});
    Node& cover = card.AddChild<RawImage>("Cover", RawImage::Fit::Cover, CardRadius).GetNode();
    _preview = cover.DockTop(CoverHeight).Add<PreviewLoader>();

    Node& row = Row(card, "Progress", {.spacing = Margin, .padding = Insets::Symmetric(CardRadius, 0)})
                    .DockBottom(ProgressHeight);
    _progressText = kit::Text(row, "Count", {}, Type::Heading);
    _completedText = kit::Text(row, "Completed", "collection_completed", Type::Heading.Tinted(Tone::Success))
                         .GetNode()
                         .SetActive(false);
    _progressBar = Meter(row, "Meter");
    // `_progressBar` is the part of the meter that fills, so the size goes to its parent, the
    // track.
    Flex(Fix(*_progressBar->Parent(), {}, 26));
    _giftObject = Picture(row, "Gift", Sprite::Emoji("🎁"), {104, 104}).GetNode();
}

} // namespace pelmora
