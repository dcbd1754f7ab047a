#pragma once

namespace pelmora
{

class Button;
class CanvasGroup;
class Container;
class Field;
class GameTutorialView;
class GameViewAnimator;
class Node;

/// The screen on which levels are played, as the level controller needs it.
struct GameScreen
{
    /// Builds it, hidden, on a canvas of its own, and binds its view, field, tutorial view and pools.
    static GameScreen Build(Node& parent, Container& services);

    GameViewAnimator& view;
    Field& field;
    Button& menuButton;
    /// Over both pictures.
    CanvasGroup& picturesGroup;
    GameTutorialView& tutorialView;
};

} // namespace pelmora
