/*
 * Declares the settings tab, whose work falls into building the rows once and refreshing them at
 * each activation. The refs to toggles and labels join the two halves: the row builders set them,
 * and the refreshing methods write to them.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Container.h"
#include "ui/views/MenuWindowTab.h"

namespace pelmora
{

class AdsManager;
class AnalyticsController;
class Label;
class Menu;
class ScrollView;
class Toggle;
class WindowsManager;

/// The settings page of the main menu. It builds itself under its node, top bar and safe area included.
class SettingsWindow : public MenuWindowTab
{
public:
    // The id of the track replaces {0}, so track 3 gives settings_soundtrack_3. SoundtrackWindow
    // builds its keys from it too, which keeps the names on both screens the same.
    static constexpr char CurrentTrackTemplateKey[] = "settings_soundtrack_{0}";
    // Filled with the name of the selected theme, not with a number.
    static constexpr char CurrentThemeTemplateKey[] = "settings_appearance_{0}";

    /// Raised once the switch has been stored.
    static Event<> OnChangedHideCompletedLevels;

    MenuWindowTabType TabType() const override { return MenuWindowTabType::Settings; }
    void OnActivate(bool silent) override;
    void OnDeactivate() override;
    void MoveToTop() override;

    void OpenMoreGames();

protected:
    void OnCreated() override;

private:
    void BuildSoundRows(Node& group);
    void BuildLookRows(Node& group);
    void BuildHelpRows(Node& group);
    void BuildPrivacyRows(Node& group);

    void ShowCurrentTrack();
    void ShowCurrentTheme();
    void OnChangedHideCompleted(bool hide);
    void ReplayTutorial();

    Inject<AdsManager> _adsManager;
    Inject<AnalyticsController> _analytics;
    Inject<WindowsManager> _windowsManager;
    Inject<Menu> _menu;

    // This ref and those below are set during OnCreated and mustn't be used earlier.
    Ref<ScrollView> _scrollRect;
    Ref<Toggle> _musicToggle;
    Ref<Toggle> _soundsToggle;
    Ref<Toggle> _toggleVibration;
    Ref<Toggle> _hideCompletedImagesToggle;
    Ref<Label> _soundtrackCurrentName;
    Ref<Label> _colorModeCurrentName;

    // Lasts for one deactivation: ReplayTutorial sets it and OnDeactivate clears it.
    bool _skipInterstitialOnBack = false;
};

} // namespace pelmora
