#pragma once

#include "engine/scene/Node.h"
#include "foundation/GameEnums.h"
#include "foundation/collections/DynamicList.h"

namespace pelmora
{

class AScrollSwapper;

/// A cell of a recycling list, whatever kind of record it shows.
class InfoView : public Component, public IDynamicItem
{
public:
    /// The key of its record; empty while it is idle.
    virtual std::string Key() const = 0;

    /// Shows the cell and starts loading its picture, after a twentieth of a second for each tick of delay.
    virtual void Activate(int tickDelay = 0) = 0;
    virtual void SetNewIndicator(bool /*isNew*/) {}
    virtual void ResetPosition(Vec2 position) { GetNode().SetPosition(position); }
    virtual void AddDynamicScrollSwapper(AScrollSwapper&) {}

    /// `OnSetView` asks this callback to fill the cell.
    void InitActionSetView(std::function<void(InfoView&, int)> callback) { OnSetNewView = std::move(callback); }
    void OnSetView(int index) override { Call(OnSetNewView, *this, index); }

    GameEnums::GamePlacement levelStartSource = GameEnums::GamePlacement::None;

private:
    std::function<void(InfoView&, int)> OnSetNewView;
};

/// A cell that shows a T. It is idle after `Deactivate`, bound after `Init` and showing after `Activate`.
template <class T>
class BaseInfoView : public InfoView
{
public:
    /// Null while the cell is idle.
    std::shared_ptr<T> Info;
    Event<std::shared_ptr<T>> OnClick;

    virtual void Init(std::shared_ptr<T> info) = 0;
    std::string Key() const override { return Info ? Info->Key() : std::string(); }
};

} // namespace pelmora
