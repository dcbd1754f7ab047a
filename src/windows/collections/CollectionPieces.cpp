/*
 * Gives the collection windows a common cover shape, heading and progress display, working on
 * widgets the caller passes in and keeping nothing.
 */
#include "windows/collections/CollectionPieces.h"

#include "engine/core/Text.h"
#include "progress/pictures/BookProgressData.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationManager.h"

#include <fmt/format.h>

namespace pelmora
{

kit::Photo CollectionPieces::Cover(kit::Dialog& dialog)
{
    const kit::Photo cover = dialog.Preview();
    kit::Fix(*cover.node.Parent(), 780, 430);
    cover.node.Fill({.top = 64, .bottom = 40});
    return cover;
}

void CollectionPieces::ShowTitle(Label& label, const char* key, const std::string& title)
{
    kit::SetWords(label, kit::Raw(Text::Fill(LocalizationManager::TranslateKey(key), {title})));
}

void CollectionPieces::ShowProgress(const BookProgressData& progress, Label& text, Node& meter)
{
    const int finished = progress.Finished();
    const int count = progress.ImagesCount();
    kit::SetWords(text, kit::Raw(fmt::format("{}/{}", finished, count)));
    // Three of twelve give 0.25; the casts keep this from being whole-number division, and an
    // empty collection gives 0 instead of dividing by zero.
    kit::SetMeter(meter, count > 0 ? static_cast<float>(finished) / static_cast<float>(count) : 0);
}

} // namespace pelmora
