#include "windows/results/WinWindow.h"

#include "app/GameConstants.h"
#include "app/MainManager.h"
#include "content/documents/LevelInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "foundation/utilities/IEnumerableExtensions.h"
#include "menu/library/CategoriesPanel.h"
#include "play/GameManager.h"
#include "play/level/Level.h"
#include "progress/ProgressManager.h"
#include "progress/currency/EnergyController.h"
#include "progress/pictures/LevelProgressData.h"
#include "progress/views/CoinsPanel.h"
#include "progress/views/CurrencyItemPanel.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/audio/AudioManager.h"
#include "ui/windows/WindowsManager.h"
#include "windows/access/GiftWindow.h"
#include "windows/effects/BorderAnimation.h"
#include "windows/effects/Highlight.h"
#include "windows/effects/WinProgressBar.h"
#include "windows/results/WinView.h"

namespace pelmora
{

namespace
{

using GameType = IGameplay::GameType;

constexpr std::array TitleKeys{"win_screen_title_0", "win_screen_title_1", "win_screen_title_2", "win_screen_title_3",
                               "win_screen_title_4", "win_screen_title_5", "win_screen_title_6", "win_screen_title_7",
                               "win_screen_title_8", "win_screen_title_9"};
constexpr int CandidateCount = 8;
constexpr size_t MostRegularStars = 5;
constexpr float SecondsBetweenStars = 0.3f;

bool IsPlainRegular(const LevelInfoPtr& picture)
{
    return picture && picture->GameType() == GameType::REGULAR &&
           (!picture->IsHardMode() || RemoteConfigManager::GetBool(RemoteKey::disable_premium_levels));
}

LevelInfoPtr NextPicture(const LevelInfoPtr& finished)
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    LevelInfoList candidates = progress.GetNextImages(finished, finished->FromBook() ? 1 : CandidateCount);
    if (!finished->FromBook())
    {
        const auto sameCategory =
            progress.GetNextImagesFromCategory(CategoriesPanel::CategoryKey(), finished, CandidateCount, false);
        candidates.insert(candidates.begin(), sameCategory.begin(), sameCategory.end());
    }
    std::erase_if(candidates, [&](const LevelInfoPtr& picture) { return progress.IsUnlockedLevel(picture->key); });
    return candidates.empty() ? nullptr : candidates.front();
}

/// The nearest picture that costs neither coins nor a video.
LevelInfoPtr PlainAlternative(const LevelInfoPtr& finished)
{
    const ProgressManager& progress = *MainManager::ProgressManager();
    for (const std::string& category : {CategoriesPanel::CategoryKey(), std::string(GameConstants::AllCategoryName)})
    {
        LevelInfoList candidates = progress.GetNextImagesFromCategory(category, finished, CandidateCount, true);
        candidates.insert(candidates.begin(), progress.GetNearestRegularLevel(finished, category));
        if (const auto plain = std::ranges::find_if(candidates, IsPlainRegular); plain != candidates.end())
            return *plain;
    }
    return nullptr;
}

} // namespace

WinWindow::WinWindow() : _view(std::make_unique<WinView>())
{
    FullBackground = true;
}

WinWindow::~WinWindow() = default;

void WinWindow::Build()
{
    _view->Build(Content());
    _view->close->OnTap(this, &WinWindow::OnClickClose);
    _view->like->OnTap(this, &WinWindow::OnClickLike);
    _view->save->OnTap(this, &WinWindow::OnClickSave);
    _view->next.button->OnTap(this, &WinWindow::OnClickContinue);
    _view->greyNext.button->OnTap(this, &WinWindow::OnClickContinue);
    _view->special.button->OnTap(this, &WinWindow::OnClickSpecial);
    _view->premium.button->OnTap(this, &WinWindow::OnClickPremium);
    _view->timed.button->OnTap(this, &WinWindow::OnClickTime);
}

void WinWindow::Initialize(const RuntimeLevelData& runtimeLevelData, OptionalReward reward,
                           LevelInfoPtr rewardBookLevelInfo)
{
    AudioManager::Play(SoundClip::Win);
    ResetView();
    _showing.emplace();
    _level = runtimeLevelData;
    _reward = reward;
    RewardBookLevelInfo = std::move(rewardBookLevelInfo);
    _endsTutorial = IsFirstStart() && RemoteConfigManager::GetBool(RemoteKey::special_tutorial_win_screen);

    const GameType type = _level.LevelInfo->GameType();
    if (RewardBookLevelInfo)
        ShowEndOfPictures();
    else if (type != GameType::BONUS && type != GameType::DAILY && !_endsTutorial)
        ChooseNextPicture();

    _starBar = _view->UseStarBar(_level.LevelProgressData->Progress.size() > MostRegularStars);
    _view->picture->SetTexture(_level.Level->Texture1());
    _view->gradient->SetActive(type == GameType::TIME);
    _view->timeIndicator->SetActive(type == GameType::TIME);
    UpdateLikeButton();
    kit::SetWords(*_view->title, IEnumerableExtensions::GetRandom(TitleKeys));
    kit::SetWords(_view->next.button->Caption(), _endsTutorial ? TUTORIAL_CONTINUE_BUTTON_KEY : CONTINUE_BUTTON_KEY);
    RemoteConfigManager::GetBool(RemoteKey::disable_coins_levels) ? _view->coins->OnHided() : _view->coins->OnShown();
    UpdateButtonsView();
    SetBorder();
}

void WinWindow::ChooseNextPicture()
{
    NextLevelInfo = NextPicture(_level.LevelInfo);
    NextGameType = NextLevelInfo ? NextLevelInfo->GameType() : GameType::NONE;
    if (!NextLevelInfo)
        ShowEndOfPictures();
    else if (!IsPlainRegular(NextLevelInfo))
        NextAlternativeLevelInfo = PlainAlternative(_level.LevelInfo);
}

void WinWindow::ShowEndOfPictures()
{
    kit::SetWords(*_view->description,
                  _level.LevelInfo->FromBook() ? END_COLLECTION_LEVELS_DESCRIPTION : END_LEVELS_DESCRIPTION_KEY);
    _view->description->GetNode().SetActive(true);
}

void WinWindow::UpdateButtonsView()
{
    const Inject<EnergyController> energy;
    const auto isUnpaid = [&](const LevelInfoPtr& picture) {
        return picture && energy->IsEnabled() && !MainManager::ProgressManager()->IsUnlockedLevelEnergy(picture->key);
    };
    for (const WinView::NextButton* way : {&_view->next, &_view->timed, &_view->premium})
        way->ShowEnergyPrice(isUnpaid(NextLevelInfo), energy->LevelPrice());
    _view->greyNext.ShowEnergyPrice(isUnpaid(NextAlternativeLevelInfo), energy->LevelPrice());
}

void WinWindow::SetBorder()
{
    const LevelInfo& picture = *_level.LevelInfo;
    if (IsSpecial(picture))
        _view->SetBorder(WinView::Border::Special);
    else if (picture.GameType() == GameType::BONUS)
        _view->SetBorder(picture.FromEvent() ? WinView::Border::EventBonus : WinView::Border::Bonus);
}

bool WinWindow::IsSpecial(const LevelInfo& picture) const
{
    return picture.IsHardMode() && !picture.FromBook() &&
           !RemoteConfigManager::GetBool(RemoteKey::disable_premium_levels);
}

bool WinWindow::IsFirstStart() const
{
    return _level.Placement == AnalyticsExtensions::ToAnalyticString(GameEnums::GamePlacement::FirstStart);
}

Sequence WinWindow::Show(Side from)
{
    constexpr float ChainDelay = 0.05f;
    const Sequence show = BaseWindowAnimatedAlpha::Show(from);
    _view->energy->OnActivate();
    _view->lives->OnActivate();
    if (std::exchange(_chainStarted, true))
        return show;
    Inject<AnalyticsController>()->WinScreenShow();
    // Not a step of the show, which the next window to open would finish from inside it.
    Sequence(this).AppendInterval(ChainDelay).OnComplete(InThisShowing([this] { RunEndChain(); }));
    return show;
}

Callback WinWindow::InThisShowing(Callback action)
{
    return _showing ? Callback(Guard(&*_showing, std::move(action))) : Callback([] {});
}

void WinWindow::RunEndChain()
{
    const Callback complete =
        InThisShowing([this] { CompleteShowing().OnComplete(InThisShowing([this] { _view->highlight->Play(); })); });
    if (IsFirstStart() || _level.LevelProgressData->WasFinished)
        return complete();

    const bool isSpecial = _level.LevelInfo->IsHardMode() && !_level.LevelInfo->FromBook();
    ShowAdRewardAndGift(isSpecial ? InterstitialPlacement::winscreen_show_special
                                  : InterstitialPlacement::winscreen_show,
                        [this, complete] { _gameManager->ShowEventReward(complete); });
}

void WinWindow::ShowAdRewardAndGift(InterstitialPlacement placement, Callback onDone)
{
    const Callback gift =
        InThisShowing([this, onDone] { _gameManager->TryShowGift(GiftWindow::Placement::Win, InThisShowing(onDone)); });
    ShowInter(placement, [this, gift] {
        if (!_reward)
            return gift();
        RewardWindow* window = _windowsManager->GetWindow<RewardWindow>();
        window->Initialize(*_reward, gift);
        _windowsManager->ShowWindow(window);
    });
}

void WinWindow::ShowInter(InterstitialPlacement placement, Callback onDone)
{
    if (RemoteConfigManager::IsTimeForRateDialog() && !std::exchange(_rateUsShown, true))
        _gameManager->ShowRateUs(InThisShowing(std::move(onDone)));
    else
        _adsManager->ShowInterIfAvailable(placement, InThisShowing(std::move(onDone)));
}

Sequence WinWindow::CompleteShowing()
{
    ShowChoices();
    _view->next.button->SetInteractable(true);
    _view->greyNext.button->SetInteractable(true);
    _view->Reveal();
    if (IsSpecial(*_level.LevelInfo))
        _view->borderAnimation->Play();
    Inject<AnalyticsController>()->ChooseLevelPopupShow();

    const Sequence stars(&*_showing);
    for (int i = 0; i < _starBar->Count(); ++i)
        stars.Insert(static_cast<float>(i) * SecondsBetweenStars, _starBar->FillAnimation({}));
    return stars;
}

void WinWindow::ShowChoices()
{
    const WinView::NextButton* way = &_view->next;
    if (NextLevelInfo && IsSpecial(*NextLevelInfo))
        way = &_view->special;
    else if (NextGameType == GameType::TIME)
        way = &_view->timed;
    else if (NextGameType == GameType::PREMIUM)
        way = &_view->premium;

    way->SetShown(true);
    _view->ShowNextPicture(NextLevelInfo);
    _view->greyNext.SetShown(way != &_view->next && NextAlternativeLevelInfo);
    _view->close->GetNode().SetActive(!IsFirstStart());
    kit::SetWords(_view->premium.button->Caption(),
                  kit::Tr("win_premium_btn", RemoteConfigManager::GetInt(RemoteKey::price_of_premium_level)));
}

void WinWindow::ResetView()
{
    _showing.reset();
    _level = {};
    NextLevelInfo = NextAlternativeLevelInfo = RewardBookLevelInfo = nullptr;
    NextGameType = GameType::NONE;
    _chainStarted = _rateUsShown = _likedBefore = false;
    _view->Reset();
}

void WinWindow::OnHidden()
{
    ResetView();
    _view->energy->OnDeactivate();
    _view->lives->OnDeactivate();
}

} // namespace pelmora
