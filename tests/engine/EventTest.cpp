/*
 * Checks that an Event keeps its list of handlers in order while handlers are added, removed or
 * destroyed, even during a raise. It also checks that Ref and Guard notice when their object is
 * gone.
 */
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <gmock/gmock.h>

namespace pelmora
{
namespace
{

struct Listener : Object
{
    void Add(int value) { sum += value; }
    void Count() { ++count; }

    int sum = 0;
    int count = 0;
};

TEST(Event, SubscribingTwiceIsOnceAndRemovingWhatIsAbsentIsAllowed)
{
    Event<int> event;
    Listener listener;
    event.Unsubscribe(&listener, &Listener::Add);
    int lambdaSum = 0;
    for (int factor : {1, 10})
    {
        event.Subscribe(&listener, &Listener::Add);
        event.Subscribe(&listener, &Listener::Count);
        // Both passes make a lambda of the same type for the same owner, so the second replaces
        // the first: 3 * 10 + 4 * 10 = 70. With both kept it would be 77.
        event.Subscribe(&listener, [&lambdaSum, factor](int value) { lambdaSum += value * factor; });
    }

    event.Raise(3);
    event.Unsubscribe(&listener, &Listener::Add);
    event.Raise(4);

    EXPECT_EQ(listener.sum, 3);
    EXPECT_EQ(listener.count, 2);
    EXPECT_EQ(lambdaSum, 70);
}

TEST(Event, HandlersMayComeAndGoDuringARaise)
{
    Event<> event;
    Object first, removed, added;
    auto destroyed = std::make_unique<Object>();
    std::string calls;
    // The handler removes itself and then goes on using its captures, so the raise must keep it
    // alive until it returns.
    event.Subscribe(&first, [&] {
        event.Unsubscribe(&first);
        event.Unsubscribe(&removed);
        destroyed.reset();
        // Added during the first raise, it is called only from the second one on.
        event.Subscribe(&added, [&] { calls += "added "; });
        calls += "first ";
    });
    event.Subscribe(&removed, [&] { calls += "removed "; });
    event.Subscribe(destroyed.get(), [&] { calls += "destroyed "; });

    event.Raise();
    EXPECT_EQ(calls, "first ");
    event.Raise();
    EXPECT_EQ(calls, "first added ");
}

TEST(Event, MayBeDestroyedByItsOwnHandler)
{
    auto event = std::make_unique<Event<>>();
    Listener listener;
    // Destroys the event in the middle of its raise. The handler after it must still run, so the
    // raise cannot depend on the event object.
    event->Subscribe(&listener, [&] { event.reset(); });
    event->Subscribe(&listener, &Listener::Count);

    event->Raise();

    EXPECT_EQ(listener.count, 1);
}

TEST(Ref, ReadsAsEmptyAndGuardsGoQuietOnceTheObjectIsGone)
{
    auto listener = std::make_unique<Listener>();
    const Ref<Listener> ref = *listener;
    int calls = 0;
    // The guarded lambda takes no argument, and the int passed to it is dropped.
    const std::function<void(int)> guarded = Guard(listener.get(), [&calls] { ++calls; });
    guarded(1);
    EXPECT_TRUE(ref);

    listener.reset();
    // Does nothing now, so the count stays at 1.
    guarded(1);

    EXPECT_FALSE(ref);
    EXPECT_THROW(*ref, std::logic_error);
    EXPECT_EQ(calls, 1);
}

} // namespace
} // namespace pelmora
