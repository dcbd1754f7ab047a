/*
 * Keeps a button in step with its tool: Updated leads to Refresh, which compares the tool with the
 * manager's selection and ends in SetActive. A click only raises Clicked; selecting the tool is
 * left to the listeners.
 */
#include "play/dormant/tools/GameToolView.h"

#include "engine/canvas/graphics/Label.h"
#include "play/dormant/tools/GameToolsManager.h"

namespace pelmora
{

GameToolView::GameToolView(Node& countObject, Label& countText) : _countObject(countObject), _countText(countText) {}

void GameToolView::OnCreated()
{
    OnClick.Subscribe(this, [this] {
        if (_tool && !_hidden)
            Clicked.Raise(_tool);
    });
}

void GameToolView::SetGameTool(GameTool& tool)
{
    // Otherwise changes to the previous tool would go on refreshing this view.
    if (_tool)
        _tool->Updated.Unsubscribe(this);
    _tool = &tool;
    tool.Updated.Subscribe(this, &GameToolView::Refresh);
    Refresh();
}

void GameToolView::Refresh()
{
    if (!_tool)
        return;
    _countObject->SetActive(!_tool->Unlimit());
    _countText->SetText(_tool->Count() > 0 ? std::to_string(_tool->Count()) : "AD");
    SetActive(_tool == &GameToolsManager::Instance().Selected());
}

// Raises its event on every call, even when the state stays the same. It also clears _hidden,
// which is how a refresh undoes HideTool.
void GameToolView::SetActive(bool active)
{
    constexpr Vec2 ActiveSize{56, 56};
    constexpr Vec2 IdleSize{46, 46};
    _active = active;
    _hidden = false;
    GetNode().SetSize(active ? ActiveSize : IdleSize);
    (active ? Selection : Unselection).Raise();
}

void GameToolView::HideTool()
{
    GetNode().SetScale(1);
    _hidden = true;
}

} // namespace pelmora
