/*
 * Checks the order, duplicate and lifetime rules of the collections, the observer list and the
 * view pool. Most tests run a short script of calls and compare the final contents with a list
 * worked out by hand; one runs thousands of random steps beside a plain vector. View serves the
 * window, observer and pool tests alike and records what is done to it in index and history.
 */
#include "engine/core/FlatMap.h"
#include "engine/core/Random.h"
#include "foundation/AObservable.h"
#include "foundation/collections/DynamicList.h"
#include "foundation/collections/HashList.h"
#include "foundation/collections/SerializedDictionary.h"
#include "foundation/dormant/ViewPool.h"
#include "support/EngineTest.h"

namespace pelmora::test
{

using testing::ElementsAre;
using Pools = EngineTest;

namespace
{

struct Record
{
    bool operator==(const Record&) const = default;
    // Equal records must have equal hashes, which holds because id is the only field that either
    // function looks at.
    size_t GetHashCode() const { return id; }
    int id;
};

/// Few hashes for many items, so that most of them share their probe runs with others.
struct Crowded
{
    // Items 3, 8 and 13 all give 3. The two overloads let one type supply both the hash and the
    // equality.
    size_t operator()(int item) const { return static_cast<size_t>(item % 5); }
    bool operator()(int a, int b) const { return a == b; }
};

// One component plays all three roles; history gets a letter for each pool event and the number of
// each update, so a single string shows both count and order.
struct View : Component, IDynamicItem, IPoolable, IObserver<int>
{
    void OnSetView(int newIndex) override { index = newIndex; }
    void Deactivate() override { index = -1; }
    void OnCreate() override { history += 'c'; }
    void OnSpawn() override { history += 's'; }
    void OnDespawn() override { history += 'd'; }
    void UpdateView(int change) override { history += std::to_string(change); }

    int index = -1;
    std::string history;
};

} // namespace

TEST(HashLists, KeepTheFirstOfEqualItemsInOrder)
{
    // The second "b" is dropped, leaving b, a, c. Inserting "c" again changes nothing, "d" goes in
    // at 1, and RemoveAt one past the end is ignored: b, d, a, c. Removing "a" and adding it again
    // moves it to the end.
    HashList<std::string> list{"b", "a", "b", "c"};
    list.Insert(0, "c");
    list.Insert(1, "d");
    list.RemoveAt(list.Count());
    EXPECT_TRUE(list.Remove("a"));
    EXPECT_FALSE(list.Remove("a"));
    list.Add("a");
    EXPECT_THAT(list.ToList(), ElementsAre("b", "d", "c", "a"));

    // The position is refused before the item is stored, so "e" must not be found afterwards.
    EXPECT_THROW(list.Insert(9, "e"), std::out_of_range);
    EXPECT_FALSE(list.Contains("e"));
    EXPECT_THROW(for (const std::string& item : list) list.Remove(item), std::logic_error);
}

TEST(HashLists, CompareSharedRecordsByWhatTheyHold)
{
    const auto record = [](int id) { return std::make_shared<Record>(Record{id}); };
    // Each call makes a new pointer, so the third record is a duplicate, and a later one is found,
    // only if the pointed-to values are compared.
    const HashList<std::shared_ptr<Record>> list{record(1), record(2), record(1)};
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.IndexOf(record(2)), 1);
    EXPECT_FALSE(list.Contains(nullptr));
}

TEST(HashLists, StayInStepWithAPlainListThroughInsertsAndRemovalsAnywhere)
{
    // The fixed seed repeats the same steps on each run.
    Random random(19);
    HashList<int, Crowded> list;
    std::vector<int> model;
    for (int step = 0; step < 3000; ++step)
    {
        const int item = random.Range(0, 400);
        // An index equal to the size is wanted too, as it appends. The sum relies on Range leaving
        // out its upper bound.
        const int index = random.Range(0, static_cast<int>(model.size()) + 1);
        const bool held = std::ranges::find(model, item) != model.end();
        // Insertions of new items and removals of held ones balance when about 55% of the 400
        // values are held, so some 220 items crowd into five hashes.
        if (random.Chance(0.55f))
        {
            // The call is made for held items as well, and must then leave the list as it was.
            list.Insert(index, item);
            if (!held)
                model.insert(model.begin() + index, item);
        }
        else
        {
            EXPECT_EQ(list.Remove(item), held);
            std::erase(model, item);
        }
        // Reserving in mid-run must disturb neither the order nor later lookups.
        if (step % 100 == 0)
            list.Reserve(model.size() * 2);
    }
    ASSERT_EQ(list.ToList(), model);
    for (int item = 0; item < 400; ++item)
    {
        const auto found = std::ranges::find(model, item);
        EXPECT_EQ(list.IndexOf(item), found == model.end() ? -1 : found - model.begin()) << item;
    }
}

TEST(FlatMaps, KeepTheOrderOfAddingAndTheFirstOrTheLatestValue)
{
    FlatMap<std::string, int> map;
    map.Reserve(2);
    for (int i = 0; i < 1000; ++i)
        map[std::to_string(i)] = i;
    // Assigning through the brackets replaces a value in place, while Emplace refuses a key that
    // is held. Only "new" adds an entry, hence 1001.
    map["7"] = 70;
    EXPECT_FALSE(map.Emplace("8", 80));
    EXPECT_TRUE(map.Emplace("new", 1));

    ASSERT_EQ(map.size(), 1001u);
    EXPECT_EQ(*map.Find("7"), 70);
    EXPECT_EQ(*map.Find("8"), 8);
    EXPECT_EQ(map.Find("1000"), nullptr);
    EXPECT_EQ(map.begin()->first, "0");
    EXPECT_EQ(std::prev(map.end())->first, "new");
    map.Clear();
    EXPECT_FALSE(map.Contains("7"));
}

TEST(DynamicLists, MoveOneViewFromEndToEnd)
{
    View a, b, c;
    std::vector<Ref<View>> views{a, b, c};
    const auto indices = [&] { return std::vector{a.index, b.index, c.index}; };
    DynamicList<View> window(views, 10);

    window.Initialize(5, 0);
    // The first view, showing 5, goes behind the others and takes 8. The window reorders the
    // caller's own vector, so a is now its last element.
    EXPECT_TRUE(window.FromStartToEnd());
    EXPECT_THAT(indices(), ElementsAre(8, 6, 7));
    EXPECT_EQ(views.back(), &a);
    EXPECT_TRUE(window.FromEndToStart());
    EXPECT_THAT(indices(), ElementsAre(5, 6, 7));

    // The second argument of 3 brings the window back from 5 to items 0, 1, 2. Nothing comes
    // before 0, so the step back returns false and moves no view.
    window.Initialize(5, 3);
    EXPECT_FALSE(window.FromEndToStart());
    EXPECT_THAT(indices(), ElementsAre(0, 1, 2));
}

TEST(SerializedDictionaries, LoadAsFarAsBothListsReach)
{
    SerializedDictionary<int, char> table{{9, 'z'}};
    table.keyData = {1, 1, 2};
    table.valueData = {'a', 'b'};
    // The pairs are (1, a) and (1, b); key 2 has no value and is left out. The later value wins,
    // and loading discards the 9 held before.
    table.OnAfterDeserialize();
    table.OnBeforeSerialize();
    EXPECT_THAT(table.keyData, ElementsAre(1));
    EXPECT_THAT(table.valueData, ElementsAre('b'));
}

TEST(Observables, TellAnObserverOnceForEachAdditionAndSkipTheDead)
{
    AObservable<int> service;
    View view;
    service.AddObserver(&view);
    service.AddObserver(&view);
    // This view dies at the end of the statement, while the service still has it on its list.
    service.AddObserver(std::make_unique<View>().get());

    // Added twice, the view hears 1 twice. One removal takes away one of the additions, so it
    // hears 2 once, and Initialize drops the rest before 3.
    service.UpdateObservers(1);
    service.RemoveObserver(&view);
    service.UpdateObservers(2);
    service.Initialize();
    service.UpdateObservers(3);
    EXPECT_EQ(view.history, "112");
}

TEST_F(Pools, GrowByGroupsAndBringViewsHome)
{
    Node& home = Root().AddChild("Home");
    ViewPool<View> pool(0, 3, home, [](Node& parent) -> View& { return parent.AddChild<View>("View"); });
    View& view = pool.Spawn();
    // The view leaves home while in use, so the three children counted below show both that it was
    // brought back and that a single group of three was made.
    view.GetNode().SetParent(Root());
    EXPECT_NE(&pool.Spawn(), &view);

    pool.DespawnAll();
    EXPECT_EQ(view.history, "csd");
    EXPECT_EQ(home.Children().size(), 3u);
    EXPECT_TRUE(pool.Active().empty());
}

} // namespace pelmora::test
