#pragma once

#include "engine/scene/Container.h"
#include "windows/settings/PickerWindow.h"

namespace pelmora
{

class AnalyticsController;
class MessageBus;

/// Picks the colour theme; the whole interface takes each one as it is selected. Coming back to the foreground puts
/// the stored theme back, and with it the stored choice.
class ThemesWindow : public PickerWindow
{
public:
    using ThemePanel = ChoicePanel;

    void OnStartShow() override;
    void OnStartHide() override;

protected:
    void Build() override;

    int StoredChoice() const override;
    void Preview(int id) override;
    void Store(int id) override;
    void UndoPreview() override;

private:
    Inject<AnalyticsController> _analytics;
    Inject<MessageBus> _messageBus;
};

} // namespace pelmora
