#pragma once

#include "engine/canvas/graphics/Particles.h"
#include "ui/kit/Tokens.h"

namespace pelmora::kit
{

/// Confetti that bursts from the centre of its node and flutters down, at each `Play`.
Particles& Confetti(Node& parent, std::string name = "Confetti");

/// Sparkles that fly out of the centre of their node at each `Play`, about as far as `reach`.
Particles& Sparkles(Node& parent, std::string name, Color color, float reach = 160);

/// A fan of faint rays around the centre of the node that is returned, to stand behind a prize.
Node& Rays(Node& parent, float diameter, ThemedColor tone = Tone::Faded(Tone::Accent, 0.07f));

} // namespace pelmora::kit
