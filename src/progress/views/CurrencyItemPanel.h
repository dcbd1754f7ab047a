#pragma once

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/AObservable.h"

namespace pelmora
{

class ACurrencyController;
class Button;
class CounterPill;
class Label;

/// The counter of a currency that refills. It shows the count, or the time left while the currency is unlimited, and
/// the time to the next unit while the player cannot start a picture. It hides while the currency is switched off.
/// A tap does nothing of its own; it is told to whoever listens, while the currency is not unlimited.
class CurrencyItemPanel : public Component, public IObserver<>
{
public:
    static constexpr char TIMER_TEMPLATE_MINUTES[] = "{:02}:{:02}";
    static constexpr char TIMER_TEMPLATE_HOURS[] = "{:02}:{:02}:{:02}";
    static constexpr float RESTORE_ANIM_SCALE = 1.1f;

    /// "05:09", and from an hour on "25:05:09".
    static std::string FormatTime(TimeSpan span);

    Event<> OnClickEvent;

    /// The page or window calls these when it shows and hides; the timers run on screen only in between.
    void OnActivate();
    void OnDeactivate();

    void UpdateView() override;
    void UpdateUnlimitedTimer(TimeSpan left);
    void UpdateRestoreTimer(TimeSpan left);
    void RestoreAnimation();
    void NotEnoughAnimation();

protected:
    explicit CurrencyItemPanel(std::string art) : _art(std::move(art)) {}

    /// Null while the main scene has none.
    virtual ACurrencyController* FindController() const = 0;

    void OnCreated() override;
    void OnStart() override;

private:
    void Build();
    /// Starts to observe the controller once there is one, and returns whether there is.
    bool Connect();

    std::string _art;
    Ref<ACurrencyController> _controller;
    Ref<CounterPill> _pill;
    Ref<Button> _button;
    Ref<Node> _plus;
    Ref<Node> _restoreTimerWrapper;
    Ref<Label> _restoreTimerText;
};

/// `bar.Trailing().AddChild<EnergyPanel>("Energy")`
class EnergyPanel : public CurrencyItemPanel
{
public:
    EnergyPanel() : CurrencyItemPanel("energy") {}

protected:
    ACurrencyController* FindController() const override;
};

/// `bar.Trailing().AddChild<LivesPanel>("Lives")`
class LivesPanel : public CurrencyItemPanel
{
public:
    LivesPanel() : CurrencyItemPanel("life") {}

protected:
    ACurrencyController* FindController() const override;
};

} // namespace pelmora
