/*
 * Offers the dialog until Play has been pressed a configured number of times, and runs the
 * caller's callback after the close.
 */
#include "windows/access/SpecialLevelWindow.h"

#include "content/remote/RemoteConfigManager.h"
#include "engine/io/Preferences.h"
#include "ui/windows/WindowsManager.h"

namespace pelmora
{

namespace
{

constexpr char PlayCountKey[] = "special_level_tutorial_show_count";

} // namespace

bool SpecialLevelWindow::IsTimeToShow()
{
    // With a limit of 3, stored counts of 0 to 2 pass and 3 doesn't.
    return Preferences::GetInt(PlayCountKey) <
           RemoteConfigManager::GetInt(RemoteKey::special_level_tutorial_show_count);
}

void SpecialLevelWindow::Initialize(const LevelInfoPtr& levelInfo, Callback onPlayClicked, bool withImageBlock)
{
    _preview.Show(*levelInfo, withImageBlock);
    OnClicked = std::move(onPlayClicked);
}

void SpecialLevelWindow::OnPlay()
{
    // Closing without Play leaves the count as it was.
    Preferences::SetInt(PlayCountKey, Preferences::GetInt(PlayCountKey) + 1);
    // Taken out first, since `OnHidden` clears the member.
    const Callback onClicked = std::exchange(OnClicked, nullptr);
    _windowsManager->Close(*this).OnComplete(onClicked);
}

void SpecialLevelWindow::OnHidden()
{
    _preview.Release();
    OnClicked = nullptr;
}

} // namespace pelmora
