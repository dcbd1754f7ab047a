/*
 * Keeps the one registered bar together with the visibility and theme the game last asked for.
 * Pause, unpause and focus change only what the bar shows, never the wish, so the bar can return
 * as it was. Calls made before `Initialize` are remembered without reaching a bar.
 */
#include "services/device/StatusBarWrapper.h"

#include "engine/core/Statics.h"
#include "engine/scene/MessageBus.h"
#include "foundation/AppMessages.h"

namespace pelmora
{

namespace
{

struct State
{
    Ref<IStatusBar> bar;
    bool wanted = true;
    StatusBarTheme theme = StatusBarTheme::Light;
} state;

const StaticReset reset([] { state = {}; });

// Passes on the visibility without storing it; only `SetActive` changes `wanted`.
void Apply(bool active)
{
    if (state.bar)
        state.bar->SetActive(active, state.theme);
}

} // namespace

void StatusBarWrapper::Initialize(IStatusBar& statusBar, MessageBus& signalBus)
{
    state.bar = statusBar;
    // Subscribed without an owner, as the handlers use nothing but the static state.
    signalBus.On<ApplicationPause>().Subscribe(nullptr, [] { Apply(false); });
    signalBus.On<ApplicationUnpause>().Subscribe(nullptr, [] { Apply(state.wanted); });
}

void StatusBarWrapper::SetActive(bool active)
{
    state.wanted = active;
    Apply(active);
}

void StatusBarWrapper::SetTheme(StatusBarTheme theme)
{
    if (state.bar)
        state.bar->SetTheme(theme);
    // Kept even without a bar, since `Apply` sends the theme along with each change of visibility.
    state.theme = theme;
}

int StatusBarWrapper::BarHeight()
{
    return state.bar ? state.bar->BarHeight() : IStatusBar::TopInset();
}

void StatusBarWrapper::OnFocus(const ApplicationFocus& focus)
{
    // Gaining the focus does not show a bar that the game has hidden.
    Apply(focus.hasFocus && state.wanted);
}

} // namespace pelmora
