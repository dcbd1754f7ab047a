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

    static constexpr float TopPanelHeight = 220;
    /// What the header under the stars adds to the bar above the pictures, and takes from them, while it shows.
    static constexpr float HeaderRoom = 80;

    GameViewAnimator& view;
    Field& field;
    Button& menuButton;
    /// Over both pictures.
    CanvasGroup& picturesGroup;
    GameTutorialView& tutorialView;
};

} // namespace pelmora
