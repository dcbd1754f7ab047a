#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string>
#include <vector>

namespace pelmora
{

class AdsManager;
class AnalyticsController;
class BouncingAnimation;
class GameManager;
class Label;
class LevelInfo;
class MainTimer;
class Menu;
class TutorialPage;

/// The how-to-play overlay: four looping pages that act out a level, then the player's next picture. It is not on the
/// window stack. It builds itself under its node and hides that: add it to a new child over the whole menu.
class TutorialWindow : public Component
{
public:
    using Page = TutorialPage;

    static bool IsOpened;

    /// Shows the first page. `fromSettings` says where `Close` leads.
    void Initialize(bool fromSettings);
    void Close();
    void SetTime(std::string time);

protected:
    void OnCreated() override;
    void OnDisable() override;

private:
    static constexpr int LastStep = 3;

    void Build();
    void ShowCurrentTime();
    void OnNext();
    void PlayStep(int step);
    void PlayTapPage(Page& page);
    void PlayZoomPage(Page& page);
    void PlayHintPage(Page& page);
    void PlayWinPage(Page& page);
    void StartNextPicture();
    void Launch(const std::shared_ptr<LevelInfo>& picture);
    void Hide();
    void KeepBannerOff();

    Inject<MainTimer> _mainTimer;
    Inject<GameManager> _gameManager;
    Inject<Menu> _menu;
    Inject<AdsManager> _adsManager;
    Inject<AnalyticsController> _analytics;

    std::vector<Ref<Page>> _pages;
    Ref<Label> _timeText;
    Ref<Label> _buttonText;
    Ref<BouncingAnimation> _buttonBouncingAnimation;

    Sequence _sequence;
    int _currentStep = 0;
    int _hintsCount = 0;
    bool _fromSettings = false;
    /// This showing is the first ever, the only one that analytics hear of.
    bool _firstUse = false;
};

} // namespace pelmora
