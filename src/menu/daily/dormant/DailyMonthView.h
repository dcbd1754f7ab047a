#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"
#include "foundation/collections/IPoolable.h"

namespace pelmora
{

class Label;

/// A pooled header row of the collapsible month list, which is hidden while it is in the pool.
class DailyHeaderRow : public Component, public IPoolable
{
public:
    void OnSpawn() override { GetNode().SetActive(true); }
    void OnDespawn() override { GetNode().SetActive(false); }
    void OnCreate() override { GetNode().SetActive(false); }

protected:
    void OnCreated() override;

    Ref<Label> _headerText;
};

/// The row that names a year.
class YearView : public DailyHeaderRow
{
public:
    void SetText(std::string text);
};

/// The row that names a month and counts its pictures; a tap opens and closes the month.
class DailyMonthView : public DailyHeaderRow
{
public:
    Event<> OnActiveChange;

    bool Active() const { return _active; }
    void SetActive(bool active);
    Sequence SetActiveTween(bool active);
    void SetPosition(float y);
    Tween SetPositionTween(float y);
    void SetCounts(int completed, int full);
    void SetHeader(int monthNumber, std::string extraText);

    float positionInScroll = 0;
    int year = 0;
    int month = 0;
    int daysCount = 0;
    Ref<YearView> yearView;

protected:
    void OnCreated() override;
    void OnDisable() override;

private:
    void ShowState();
    float ArrowAngle() const { return _active ? 180 : 0; }
    Color HeaderColor() const;

    Ref<Label> _counterText;
    Ref<Node> _arrowIcon;
    bool _active = false;
    Sequence activeTween;
    Tween positionTween;
};

/// The list that these rows are meant for.
class DailyDynamicScroll : public Component
{};

} // namespace pelmora
