#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "play/IGameplay.h"
#include "progress/ProgressTypes.h"
#include "ui/theme/Themed.h"

namespace pelmora
{

class Image;
class Label;
class LevelTimer;
class Sprite;

/// The line under the stars: the title of a special or a bonus picture, or the clock of a timed one.
/// It takes no room while it has nothing to show.
class FiledHeader : public Component
{
public:
    void Set(IGameplay::GameType gameType, const LevelInfoPtr& levelInfo);
    Tween ShowTimer();
    Tween HideTimer();
    void Dispose();

protected:
    void OnCreated() override;

private:
    void ShowTitle(const char* key, ThemedColor tone, Sprite icon, ThemedColor iconTone);

    Ref<Node> _strip;
    Ref<Label> _title;
    Ref<Image> _icon;
    Ref<LevelTimer> _levelTimer;
};

} // namespace pelmora
