#pragma once

#include "ui/windows/BaseWindowAnimatedPos.h"

namespace pelmora
{

class EventInfo;
class Label;
class PreviewLoader;

/// Says, once, that an event has ended before the player completed it.
class EventTimeOverWindow : public BaseWindowAnimatedPos
{
public:
    void Initialize(const std::shared_ptr<EventInfo>& eventInfo);
    void OnHidden() override;

protected:
    void Build() override;

private:
    Ref<PreviewLoader> _preview;
    Ref<Node> _foreground;
    Ref<Label> _eventName;
};

} // namespace pelmora
