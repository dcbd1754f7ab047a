#pragma once

#include "engine/scene/Container.h"
#include "windows/settings/PickerWindow.h"

namespace pelmora
{

class AnalyticsController;

/// Picks the background music, playing each track as it is selected.
class SoundtrackWindow : public PickerWindow
{
public:
    using TrackPanel = ChoicePanel;

    /// The key of the track's name.
    static std::string TrackKey(int trackId);

protected:
    void Build() override;

    int StoredChoice() const override;
    void Preview(int id) override { OnSelectTrack(id); }
    void Store(int id) override;
    void UndoPreview() override { Preview(StoredChoice()); }

private:
    /// Plays the track, and stores nothing.
    static void OnSelectTrack(int id);

    Inject<AnalyticsController> _analytics;
};

} // namespace pelmora
