/*
 * Registers each image when it is created and gives it the sprite and size of the current
 * language, then again for all of them on `TranslateAll`. With no entry for the language or for
 * English, the image stays as it is.
 */
#include "ui/localization/LocalizationImage.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/core/Statics.h"
#include "ui/Registry.h"
#include "ui/localization/LocalizationManager.h"

namespace pelmora
{

namespace
{
Registry<LocalizationImage> images;
const StaticReset reset([] { images.Clear(); });
} // namespace

void LocalizationImage::OnCreated()
{
    images.Add(*this);
    Translate();
}

void LocalizationImage::TranslateAll()
{
    images.ForEach(&LocalizationImage::Translate);
}

void LocalizationImage::Translate()
{
    // Codes map back to one language each, so "ru" finds only an entry under Russian.
    auto entry = _params.find(LocalizationManager::GetSystemLanguage(LocalizationManager::CurrentLanguage()));
    if (entry == _params.end())
        entry = _params.find(PlatformLanguage::English);
    Image* image = GetNode().Get<Image>();
    if (entry == _params.end() || !image)
        return;
    image->SetSprite(entry->second.sprite);
    GetNode().SetSize(entry->second.size);
}

} // namespace pelmora
