/*
 * Shows one of two things in the same place, a title strip or the level timer, and hides its whole
 * node when neither applies. `Set` picks one for the level and `Dispose` clears both.
 */
#include "play/hud/FiledHeader.h"

#include "content/documents/LevelInfo.h"
#include "content/remote/RemoteConfigManager.h"
#include "play/hud/LevelTimer.h"
#include "ui/kit/Kit.h"

namespace pelmora
{

using namespace kit;

void FiledHeader::OnCreated()
{
    Fix(GetNode(), 740, 76);
    _strip = Row(GetNode(), "Strip", {.spacing = 12});
    _icon = Icon(*_strip, "local_fire_department", 54);
    _title = Text(*_strip, "Title", {}, Type::Strong.Sized(46));
    _levelTimer = GetNode().AddChild<LevelTimer>("Timer");
    // Last, as it hides the parts made above.
    Dispose();
}

// The special title is tested first, so a hard timed level shows it and not the clock. Other
// levels change nothing here, so what an earlier level showed must have been cleared by `Dispose`.
void FiledHeader::Set(IGameplay::GameType gameType, const LevelInfoPtr& levelInfo)
{
    if (levelInfo && levelInfo->IsHardMode() && !levelInfo->FromBook() &&
        !RemoteConfigManager::GetBool(RemoteKey::disable_premium_levels))
        ShowTitle("game_screen_title_special", Tone::Flame, Sprite::Icon("local_fire_department"), Tone::Flame);
    else if (gameType == IGameplay::GameType::TIME)
    {
        GetNode().SetActive(true);
        _levelTimer->Active();
    }
    else if (gameType == IGameplay::GameType::BONUS)
        ShowTitle("game_screen_title_bonus", Tone::Orchid, Sprite::Emoji("🎁"), Tone::White);
}

void FiledHeader::ShowTitle(const char* key, ThemedColor tone, Sprite icon, ThemedColor iconTone)
{
    GetNode().SetActive(true);
    _strip->SetActive(true);
    SetWords(*_title, key);
    Paint(*_title, tone);
    Paint(_icon->SetSprite(std::move(icon)), iconTone);
}

Tween FiledHeader::ShowTimer()
{
    return _levelTimer->Show();
}

Tween FiledHeader::HideTimer()
{
    return _levelTimer->Hide();
}

void FiledHeader::Dispose()
{
    _strip->SetActive(false);
    _levelTimer->Disable();
    GetNode().SetActive(false);
}

} // namespace pelmora
