/*
 * Carries the game screen's body through one level. Initialize starts the Generate routine, which
 * waits for the pictures, shows them and ends in BuildZones. Missed taps then go to the gameplay,
 * whose events come back to update the hint, the shadow and the panels. EndGameAnimation locks
 * input and plays the closing, and Dispose clears everything for the next level. A set _gameplay
 * means that a level is being served, and a filled _zoneCircles that its markers exist.
 */
#include "play/field/Field.h"

#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/input/Input.h"
#include "engine/tween/Animate.h"
#include "foundation/utilities/GraphicExtensions.h"
#include "play/field/GameScreen.h"
#include "play/field/PinchableScrollRect.h"
#include "play/hud/FiledHeader.h"
#include "play/hud/GameProgressBar.h"
#include "play/hud/LifeIndicatorView.h"
#include "play/level/Level.h"
#include "play/level/SpriteUtility.h"
#include "play/markers/ZoneUtility.h"
#include "progress/pictures/LevelProgressData.h"
#include "progress/views/HintButton.h"
#include "ui/screen/Screen.h"

namespace pelmora
{
namespace
{

constexpr float PreviewAlpha = 0.3f;
constexpr float PicturesFadeTime = 0.8f;
constexpr float PanelsFadeTime = 0.3f;
constexpr float EndPauseTime = 0.3f;
/// The frame after a level comes, a frame to make the room of each picture and one to fill it, and one to spare.
constexpr int FramesToUploadPictures = 6;

void ShowFaintly(Texture texture, RawImage& image)
{
    SpriteUtility::CreateSpriteAndSetToRenderer(std::move(texture), image);
    GraphicExtensions::SetAlpha(image, PreviewAlpha);
}

} // namespace

void Field::OnCreated()
{
    _parts.zoomButton->OnClick.Subscribe(this, [this] {
        if (_gameplay)
            Zoom().SwitchZoom();
    });
    for (const Picture& picture : _parts.pictures)
        picture.button->OnClick.Subscribe(this, &Field::OnMissTap);
    SetActiveTopPanelFast(false);
    SetActiveBottomPanelFast(false);
    HideShadow();
}

void Field::SetPreview(Texture texture)
{
    if (_gameplay)
        return;
    Zoom().Initialize();
    for (const Picture& picture : _parts.pictures)
        ShowFaintly(texture, *picture.image);
}

void Field::Initialize(std::shared_ptr<Level> level, LevelInfoPtr levelInfo, IGameplay& gameplay)
{
    _gameplay = gameplay;
    _levelInfo = std::move(levelInfo);
    // A routine still loading an earlier level would otherwise go on to build that level's zones
    // over this one.
    _generation.Stop();
    // The routine runs on the manager's host, not on this component, so the handle is kept for
    // Dispose to stop it.
    _generation = MainManager::RoutineHost().StartRoutine(Generate(std::move(level)));
    FiledHeader().Set(gameplay.CurrentGameType(), gameplay.CurrentLevelInfo());
    FitTopBar();
    // Dispose takes both subscriptions back, so it has to come between one Initialize and the
    // next.
    gameplay.OnClicked.Subscribe(this, &Field::OnClicked);
    gameplay.OnGameStarted.Subscribe(this, &Field::OnGameStarted);
    _parts.hintButton->StopAnimation();
    _parts.hintButton->StartAnimation();
}

// The level is passed by value so that the coroutine keeps it alive across its waits; a reference
// could dangle after the first one.
Routine Field::Generate(std::shared_ptr<Level> level)
{
    // The preview shows while the renderer takes the pictures up, a step a frame. Where nothing is drawn, they are
    // shown after as many frames as that would take.
    level->InitLevel();
    for (int frame = 0; frame < FramesToUploadPictures && !level->ArePicturesUploaded(); ++frame)
        co_await NextFrame();

    ShowFaintly(level->Texture1(), *_parts.pictures[0].image);
    ShowFaintly(level->Texture2(), *_parts.pictures[1].image);
    Zoom().Initialize();
    co_await NextFrame();

    // Both fades start at time 0, so the pictures go from 0.3 to 1 together in 0.8 seconds. The
    // routine does not wait for them: the zones are built right away.
    _picturesFade = Sequence(this);
    for (const Picture& picture : _parts.pictures)
        _picturesFade.Insert(0, Animate::Fade(*picture.image, 1, PicturesFadeTime));
    BuildZones(*level);
}

void Field::BuildZones(const Level& level)
{
    const auto& [top, bottom] = _parts.pictures;
    _zoneCircles = ZoneUtility::SetZones(level, *top.zoneWrapper, *bottom.zoneWrapper, *_gameplay);
    _parts.progressBar->Initialize(level, *_gameplay);
    // Counts the markers that are already complete: with 10 markers and 7 unfound, the bar starts
    // at 3. The unfound ones are a part of the whole, so the unsigned difference cannot wrap.
    _parts.progressBar->FillProgressPoint(static_cast<int>(_zoneCircles.size() - GetNextZones().size()));
    // Comes last, so that listeners find the markers in Zones() and the progress bar set up.
    OnZonesCreated.Raise();
}

void Field::OnGameStarted()
{
    // The tutorial brings the controls in as it teaches them.
    if (_gameplay->CurrentGameType() == IGameplay::GameType::TUTORIAL)
        return;
    Zoom().SetActive(true);
    _panelsFade.Kill();
    // Join lets both panels fade in at once. They begin to block input only in the callback, when
    // the 0.3 seconds are over.
    _panelsFade = Sequence(this)
                      .Append(Animate::Fade(*_parts.topPanel, 1, PanelsFadeTime))
                      .Join(Animate::Fade(*_parts.bottomPanel, 1, PanelsFadeTime))
                      .AppendCallback([this] {
                          SetActiveTopPanelFast(true);
                          SetActiveBottomPanelFast(true);
                      });
}

void Field::OnMissTap()
{
    // Without markers the level is still loading or already disposed of, and a tap during a pinch
    // belongs to the gesture; neither may count as a miss.
    if (!_gameplay || !HasZones() || Zoom().IsPinching())
        return;
    // Null tells the gameplay that no marker was hit.
    _gameplay->Click(nullptr);
    // Outside the zoomed content, the mark stays where the finger was.
    Node& parent = *Zoom().GetNode().Parent();
    OnMissTapEvent.Raise(parent, parent.ToLocal(Input::Current().PointerPosition()));
}

void Field::OnClicked()
{
    _parts.hintButton->StopAnimation();
    _parts.hintButton->StartAnimation();
    HideShadow();
}

void Field::ShowMissTap(Node& parent, Vec2 localPoint)
{
    _missTapPool->Spawn().Show(localPoint, parent);
}

void Field::GameEnd()
{
    Zoom().SetActive(false);
    // GameEnd may be called on its own and again by EndGameAnimation. The flag makes it take the
    // lock once, to match the single unlock in FinishEndAnimation.
    if (!std::exchange(_holdsInputLock, true))
        _screen->DisableInteractions();
    _parts.hintButton->StopAnimation();
}

Sequence Field::EndGameAnimation(IGameplay::EndGameVariant variant)
{
    // Has to come before GameEnd. Killing an earlier animation runs its finish, which gives the
    // lock back, and GameEnd then takes it anew. The other way round, input would be unlocked
    // while the new animation plays.
    _endAnimation.Kill();
    GameEnd();
    // Each variant gets the pause of 0.3 seconds and the zoom-out; a win or a loss by failed
    // attempts adds its own animation after them.
    _endAnimation = Sequence(this).AppendInterval(EndPauseTime).Append(Zoom().ZoomOutBothImages());
    if (variant == IGameplay::EndGameVariant::COMPLETE)
    {
        _isTimeToSkipEndAnimation = true;
        _endAnimation.Append(_parts.progressBar->WinAnimation(_zoneCircles));
    }
    else if (variant == IGameplay::EndGameVariant::FAILD_ATTEMPTS)
        _endAnimation.Append(_parts.lifeIndicator->BrakeAnimation());

    // Unlocked ahead of whoever waits for the end, and also when it is killed.
    const Callback finish = Guard(this, &Field::FinishEndAnimation);
    // If both calls run, the second finds the flags cleared and does nothing.
    return _endAnimation.AppendCallback(finish).Finally(finish);
}

// May be called at any time and repeatedly: the exchange clears the flag, so input is unlocked
// only if this field holds the lock.
void Field::FinishEndAnimation()
{
    _isTimeToSkipEndAnimation = false;
    if (std::exchange(_holdsInputLock, false) && _screen)
        _screen->EnableInteractions();
}

void Field::Update()
{
    // The flag is set as soon as a win's sequence is built, so a press during the pause or the
    // zoom-out skips those too.
    if (_isTimeToSkipEndAnimation && Input::Current().WasPressedThisFrame())
        _endAnimation.Complete();
}

void Field::Dispose()
{
    // The routine and the animations stop first, since one still running could write to the
    // pictures and panels that are reset below.
    _generation.Stop();
    for (const Sequence& animation : {_picturesFade, _panelsFade, _endAnimation})
        animation.Kill();
    // Covers a GameEnd that was not followed by an end animation and so still holds the lock.
    FinishEndAnimation();
    // Emptying _gameplay makes the picture and zoom buttons ignore clicks. It is null when no
    // level was initialized, and the rest of the reset still runs.
    if (const Ref<IGameplay> gameplay = std::exchange(_gameplay, nullptr))
    {
        gameplay->OnClicked.Unsubscribe(this);
        gameplay->OnGameStarted.Unsubscribe(this);
    }
    _levelInfo = nullptr;

    SetActiveTopPanelFast(false);
    SetActiveBottomPanelFast(false);
    Zoom().Dispose();
    if (_missTapPool)
        _missTapPool->DespawnAll();
    ZoneUtility::ResetZones();
    _zoneCircles.clear();
    for (const Picture& picture : _parts.pictures)
        picture.image->SetTexture({}).SetColor(Color::Clear());
    FiledHeader().Dispose();
    FitTopBar();
    _parts.progressBar->Dispose();
    ResetWidgets();
}

// Depends on whether the header is active, so it is called after the header's Set and Dispose. The
// bar and the picture area's top margin get the same height, which makes the pictures begin where
// the bar ends.
void Field::FitTopBar()
{
    const float height =
        GameScreen::TopPanelHeight + (FiledHeader().GetNode().IsActiveSelf() ? GameScreen::HeaderRoom : 0);
    _parts.topBar->DockTop(height);
    Insets margins = _parts.pictureArea->Margins();
    margins.top = height;
    _parts.pictureArea->SetMargins(margins);
}

void Field::DeactivateAllZones()
{
    for (const Ref<ZoneCircle>& marker : _zoneCircles)
    {
        marker->Reset();
        // The list holds only the top picture's markers; their partners on the bottom one are
        // reached through Pair.
        marker->Pair()->Reset();
    }
    _parts.progressBar->ResetView();
    ResetWidgets();
}

void Field::ResetWidgets()
{
    _parts.lifeIndicator->ResetView();
    HideShadow();
    _parts.hintButton->StopAnimation();
}

std::string Field::LevelKey() const
{
    return _levelInfo ? _levelInfo->key : std::string();
}

bool Field::HaveAnyZone() const
{
    return GetNextZone() && std::ranges::none_of(_zoneCircles, [](const auto& zone) { return zone->IsHintPlaying(); });
}

ZoneCircle* Field::GetNextZone() const
{
    const std::vector<ZoneCircle*> unfound = GetNextZones();
    return unfound.empty() ? nullptr : unfound.front();
}

// Keeps the order of _zoneCircles, on which GetNextZone relies to return the first.
std::vector<ZoneCircle*> Field::GetNextZones() const
{
    std::vector<ZoneCircle*> unfound;
    for (const Ref<ZoneCircle>& marker : _zoneCircles)
    {
        if (!marker->IsCompleted())
            unfound.push_back(marker.Get());
    }
    return unfound;
}

void Field::PrepareShadow(Vec2 localPosition, Vec2 size)
{
    for (const Picture& picture : _parts.pictures)
    {
        // The position is relative to the centre, so the same values open the hole at the matching
        // spot in both pictures.
        picture.hintShadowUnmask->Place(Anchor::Center, size, localPosition);
        picture.hintShadow->SetAsLastSibling().SetActive(true);
    }
}

void Field::HideShadow()
{
    SetActiveEventItemFoundPanel(false);
    for (const Picture& picture : _parts.pictures)
        picture.hintShadow->SetActive(false);
}

void Field::SetActiveEventItemFoundPanel(bool active)
{
    _parts.eventFoundItemPanel->SetActive(active);
}

void Field::UpdateHeartView(float value)
{
    _parts.lifeIndicator->UpdateHeartView(value);
}

void Field::UpdateLifeCounterView(float value)
{
    _parts.lifeIndicator->UpdateLifeCounterView(value);
}

void Field::OnAddMoreLife(int current, int maximum)
{
    // The heart takes a share and the counter the number itself: 2 lives of 5 give 0.4 and 2. The
    // lower bound of 1 prevents a division by zero.
    UpdateHeartView(static_cast<float>(current) / static_cast<float>(std::max(maximum, 1)));
    UpdateLifeCounterView(static_cast<float>(current));
    // GameEnd switched the zoom off, and play goes on from here.
    Zoom().SetActive(true);
}

void Field::SetActiveTopPanelFast(bool active)
{
    // Alpha and input blocking change together, so that an invisible panel does not stand in the
    // way of taps.
    _parts.topPanel->SetAlpha(active ? 1 : 0).SetBlocksInput(active);
}

void Field::SetActiveBottomPanelFast(bool active)
{
    _parts.bottomPanel->SetAlpha(active ? 1 : 0).SetBlocksInput(active);
}

} // namespace pelmora
