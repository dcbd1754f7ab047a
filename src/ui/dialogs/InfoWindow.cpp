/*
 * Refills the one message window for each new message, replacing its texts and its callback
 * together.
 */
#include "ui/dialogs/InfoWindow.h"

#include "engine/canvas/graphics/Label.h"
#include "ui/localization/LocalizationText.h"

namespace pelmora
{

void InfoWindow::Initialize(const std::string& titleKey, const std::string& descriptionKey,
                            const std::string& buttonTitleKey, Callback onClose)
{
    // Set either way on each call, so that a title hidden by an earlier message comes back.
    _title->GetNode().SetActive(!titleKey.empty());
    _description->GetNode().SetActive(!descriptionKey.empty());
    LocalizationText::Set(*_title, titleKey);
    LocalizationText::Set(*_description, descriptionKey);
    LocalizationText::Set(*_buttonText, buttonTitleKey);
    _onClosed = std::move(onClose);
}

} // namespace pelmora
