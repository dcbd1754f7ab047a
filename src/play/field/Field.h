#pragma once

#include "engine/core/Event.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Container.h"
#include "engine/tween/Tween.h"
#include "play/field/IField.h"
#include "play/markers/MissTap.h"

#include <array>
#include <vector>

namespace pelmora
{

class Button;
class CanvasGroup;
class FiledHeader;
class GameProgressBar;
class HintButton;
class LifeIndicatorView;
class PinchableScrollRect;
class RawImage;
class Screen;
class ZoneCircle;

/// The body of the game screen: the two pictures with their markers, and the bars above and below them.
/// It serves one level at a time, from `Initialize` to `Dispose`.
class Field : public Component, public IField
{
public:
    struct Picture
    {
        Ref<RawImage> image;
        /// Under the markers: a tap on it is a miss.
        Ref<Button> button;
        /// Holds the markers; its origin is the picture's centre.
        Ref<Node> zoneWrapper;
        Ref<Node> hintShadow;
        Ref<Node> hintShadowUnmask;
    };

    struct Parts
    {
        /// The top one first.
        std::array<Picture, 2> pictures;
        Ref<PinchableScrollRect> zoom;
        Ref<Button> zoomButton;
        Ref<pelmora::FiledHeader> header;
        Ref<GameProgressBar> progressBar;
        Ref<HintButton> hintButton;
        Ref<LifeIndicatorView> lifeIndicator;
        Ref<CanvasGroup> topPanel;
        Ref<CanvasGroup> bottomPanel;
        Ref<Node> topBar;
        Ref<Node> pictureArea;
        Ref<Node> eventFoundItemPanel;
    };

    explicit Field(Parts parts) : _parts(std::move(parts)) {}

    /// After the rules have judged a miss: where to show its mark.
    Event<Node&, Vec2> OnMissTapEvent;
    /// The markers have been built, two frames after `Initialize`.
    Event<> OnZonesCreated;

    PinchableScrollRect& Zoom() const { return *_parts.zoom; }
    pelmora::FiledHeader& FiledHeader() const { return *_parts.header; }

    /// Shows it faintly while the level loads. One that comes after `Initialize` is ignored.
    void SetPreview(Texture texture);
    void Initialize(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, IGameplay& gameplay) override;
    /// Stops play, and locks input until the end animation is over.
    void GameEnd() override;
    /// A press skips that of a win. However it ends, input is unlocked; `Dispose` kills it.
    Sequence EndGameAnimation(IGameplay::EndGameVariant variant);
    void Dispose();

    /// The key of the picture on the field; empty between levels.
    std::string LevelKey() const;
    /// The top markers in zone order; empty until they are built.
    const std::vector<Ref<ZoneCircle>>& Zones() const { return _zoneCircles; }
    bool HasZones() const { return !_zoneCircles.empty(); }
    /// Some marker is unfound, and none is being hinted.
    bool HaveAnyZone() const;
    /// The first unfound marker, or null.
    ZoneCircle* GetNextZone() const;
    std::vector<ZoneCircle*> GetNextZones() const;
    /// Makes every marker unfound again, and resets the bars.
    void DeactivateAllZones();

    void ShowMissTap(Node& parent, Vec2 localPoint);
    /// Darkens both pictures but for a hole. The shadow lets taps through, and goes with the next judged one.
    void PrepareShadow(Vec2 localPosition, Vec2 size);
    /// Hides the event item's panel too.
    void HideShadow();
    void SetActiveEventItemFoundPanel(bool active);

    void UpdateHeartView(float value);
    void UpdateLifeCounterView(float value);
    /// After a continue; also switches the zoom on.
    void OnAddMoreLife(int current, int maximum);

    void SetActiveTopPanelFast(bool active);
    void SetActiveBottomPanelFast(bool active);

protected:
    void OnCreated() override;
    void Update() override;

private:
    Routine Generate(std::shared_ptr<Level> level);
    void BuildZones(const Level& level);
    void OnMissTap();
    void OnClicked();
    void OnGameStarted();
    void FinishEndAnimation();
    void FitTopBar();
    void ResetWidgets();

    Inject<MissTap::Pool> _missTapPool;
    Inject<Screen> _screen;
    Parts _parts;
    Ref<IGameplay> _gameplay;
    LevelInfoPtr _levelInfo;
    std::vector<Ref<ZoneCircle>> _zoneCircles;
    RoutineHandle _generation;
    Sequence _picturesFade;
    Sequence _panelsFade;
    Sequence _endAnimation;
    bool _isTimeToSkipEndAnimation = false;
    bool _holdsInputLock = false;
};

} // namespace pelmora
