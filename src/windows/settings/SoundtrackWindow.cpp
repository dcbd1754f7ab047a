/*
 * Connects the picker to the audio manager, using a panel's id directly as the track id. A preview
 * only plays the track, while storing makes it the current one and reports it to analytics.
 */
#include "windows/settings/SoundtrackWindow.h"

#include "engine/core/Text.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/audio/AudioManager.h"
#include "windows/settings/SettingsWindow.h"

namespace pelmora
{

std::string SoundtrackWindow::TrackKey(int trackId)
{
    return Text::Fill(SettingsWindow::CurrentTrackTemplateKey, {std::to_string(trackId)});
}

int SoundtrackWindow::StoredChoice() const
{
    return AudioManager::CurrentTrackId();
}

void SoundtrackWindow::OnSelectTrack(int id)
{
    AudioManager::PlayTrack(id);
}

void SoundtrackWindow::Store(int id)
{
    AudioManager::ChangeTrack(id);
    // Reported by its key, such as settings_soundtrack_1, rather than by the bare id.
    _analytics->ChooseSoundtrack(TrackKey(id));
}

} // namespace pelmora
