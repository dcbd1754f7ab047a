#pragma once

#include "engine/canvas/input/Button.h"

namespace pelmora
{

class GameTool;
class Label;

/// The button of one tool: it shows what is left of it, and grows while it is the selected one.
class GameToolView : public Button
{
public:
    GameToolView(Node& countObject, Label& countText);

    Event<> Selection;
    Event<> Unselection;
    Event<GameTool*> Clicked;

    /// The tool must outlive the view.
    void SetGameTool(GameTool& tool);
    void Refresh();
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// It takes no clicks until it is next refreshed.
    void HideTool();

protected:
    void OnCreated() override;

private:
    Ref<Node> _countObject;
    Ref<Label> _countText;
    GameTool* _tool = nullptr;
    bool _active = false;
    bool _hidden = false;
};

} // namespace pelmora
