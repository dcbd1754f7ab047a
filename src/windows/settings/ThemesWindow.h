#pragma once

#include "engine/scene/Container.h"
#include "windows/settings/PickerWindow.h"

namespace pelmora
{

class AnalyticsController;

/// Picks the colour theme; the whole interface takes each one as it is selected.
class ThemesWindow : public PickerWindow
{
public:
    using ThemePanel = ChoicePanel;

protected:
    void Build() override;

    int StoredChoice() const override;
    void Preview(int id) override;
    void Store(int id) override;
    void UndoPreview() override;

private:
    Inject<AnalyticsController> _analytics;
};

} // namespace pelmora
