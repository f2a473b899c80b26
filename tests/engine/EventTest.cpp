/*
 * Checks how an event keeps and calls its handlers, whether they are member functions, free
 * functions or lambdas. Handlers write to a log or count their calls, so comparing the result
 * shows who ran, in what order and with which argument. Between them the tests fix that duplicates
 * are kept, that a raise is not disturbed by changes made during it, and that a subscriber whose
 * lifetime token has expired is passed over.
 */
#include "engine/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<int>* log;
    int tag;
    // Packs the listener and the argument into one number: tag 1 raised with 5 logs 105.
    void On(int v) { log->push_back(tag * 100 + v); }
};

// A free function has no object to carry its log, so a test must point this at its own before
// raising.
std::vector<int>* g_freeLog = nullptr;
void FreeHandler(int v) {
    g_freeLog->push_back(-v);
}

TEST(Event, SameHandlerTwiceRunsTwiceAndEachRemovalTakesOneAway) {
    std::vector<int> log;
    Listener a{&log, 1};
    engine::Event<int> ev;
    ev.Add(&a, &Listener::On);
    ev.Add(&a, &Listener::On);
    ev.Raise(5);
    EXPECT_EQ(log, (std::vector<int>{105, 105}));
    ev.Remove(&a, &Listener::On);
    log.clear();
    ev.Raise(6);
    EXPECT_EQ(log, (std::vector<int>{106}));
    ev.Remove(&a, &Listener::On);
    ev.Remove(&a, &Listener::On);  // removing what is not there is harmless
    EXPECT_FALSE(ev.HasSubscribers());
}

TEST(Event, MemberHandlersAreIdentifiedByObjectAndFree) {
    std::vector<int> log;
    g_freeLog = &log;
    Listener a{&log, 1}, b{&log, 2};
    engine::Event<int> ev;
    ev.Add(&a, &Listener::On);
    ev.Add(&b, &Listener::On);
    ev.Add(&FreeHandler);
    ev.Remove(&a, &Listener::On);
    ev.Raise(3);
    EXPECT_EQ(log, (std::vector<int>{203, -3}));
    ev.Remove(&FreeHandler);
    EXPECT_EQ(ev.Count(), 1);
    // A lambda without captures is a callable with an id, not a free function.
    const auto id = ev.Add([](int) {});
    EXPECT_EQ(ev.Count(), 2);
    ev.Remove(id);
    EXPECT_EQ(ev.Count(), 1);
}

// Handlers added or removed during a raise count from the next one, so the second raise finds only
// "late".
TEST(Event, RaiseCallsTheHandlersPresentWhenItStarts) {
    std::vector<std::string> log;
    engine::Event<> ev;
    engine::SubscriptionId self = 0, other = 0;
    self = ev.Add([&] {
        log.push_back("self");
        ev.Remove(self);   // unsubscribing itself
        ev.Remove(other);  // and a later handler: it still runs in this raise
        ev.Add([&] { log.push_back("late"); });
    });
    other = ev.Add([&] { log.push_back("other"); });
    ev.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"self", "other"}));
    log.clear();
    ev.Raise();
    EXPECT_EQ(log, (std::vector<std::string>{"late"}));
}

TEST(Event, DestroyedSubscriberIsSkipped) {
    struct Owned {
        std::shared_ptr<int> life = std::make_shared<int>(0);
        int hits = 0;
        std::weak_ptr<const void> LifetimeToken() const { return life; }
        void On() { ++hits; }
    };
    engine::Event<> ev;
    Owned o;
    ev.Add(&o, &Owned::On);
    ev.Raise();
    // Only the token expires; the object itself still stands, so its hits can be read afterwards.
    o.life.reset();
    ev.Raise();
    EXPECT_EQ(o.hits, 1);
}

}  // namespace
