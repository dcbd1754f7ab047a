#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/AObservable.h"

namespace pelmora
{

class ACurrencyController;
class CounterPill;
class Label;

/// The counter of a currency that refills. It shows the count, or the time left while the currency is unlimited, and
/// the time to the next unit while the player cannot start a picture. It hides while the currency is switched off.
/// It takes no taps.
class CurrencyItemPanel : public Component, public IObserver<>
{
public:
    /// "05:09", and from an hour on "25:05:09".
    static std::string FormatTime(TimeSpan span);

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
