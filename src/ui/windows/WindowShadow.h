#pragma once

#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace pelmora
{

class Canvas;
class Graphic;

/// The veil beneath the top window, which also keeps taps from whatever it covers. Transitions overlap, so each change
/// names the stack's turn that asks for it, and only the newest turn is obeyed.
class WindowShadow : public Component
{
public:
    static constexpr float SHADOW_ALPHA = 178 / 255.0f;

    void Set(bool dimmed, int turn);
    /// `Set` as a later step of a sequence.
    Callback Setter(bool dimmed, int turn);
    Tween Fade(bool dimmed, int turn);

    /// Switching it off also clears it.
    void SetShown(bool shown);
    void SetSortingOrder(int order);

protected:
    void OnCreated() override;

private:
    void SetAlpha(float alpha, int turn);

    Ref<Canvas> _canvas;
    Ref<Graphic> _veil;
    int _newestTurn = 0;
};

} // namespace pelmora
