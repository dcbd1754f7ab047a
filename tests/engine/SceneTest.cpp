/*
 * Checks nodes, scenes, services, the pool and the message bus. Components and services write
 * short marks to one trace, and each test compares the text to see which hooks ran and in what
 * order. Changes such as Destroy or a scene switch take effect during a Step, so the trace is
 * taken after it.
 */
#include "engine/scene/MessageBus.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Stage.h"
#include "support/EngineTest.h"

namespace pelmora
{
namespace
{

struct SceneTest : test::EngineTest
{
    /// Services and components write to the trace until the engine has gone.
    ~SceneTest() override { Quit(); }

    std::string TakeTrace() { return std::exchange(trace, {}); }

    std::string trace;
};

struct Tracer : Component
{
    explicit Tracer(std::string& trace) : trace(trace) {}

    void OnCreated() override { trace += "created "; }
    void OnEnable() override { trace += "enable "; }
    void OnStart() override { trace += "start "; }
    void Update() override { trace += "update "; }
    void LateUpdate() override { trace += "late "; }
    void OnResized() override { trace += "resized "; }
    void OnDisable() override { trace += "disable "; }
    void OnDestroy() override { trace += "destroy "; }

    std::string& trace;
};

// The letter makes each service a type of its own, so containers and Inject can tell them apart.
template <char Name>
struct Service
{
    void Initialize() { *trace += {'+', Name}; }
    void Dispose() { *trace += {'-', Name}; }

    std::string* trace;
};

template <char Name>
void BindService(Container& container, std::string& trace)
{
    // Holds the trace by reference, so the trace must outlive the container and its services.
    container.Bind<Service<Name>>([&trace] { return std::make_shared<Service<Name>>(Service<Name>{&trace}); });
}

TEST_F(SceneTest, HooksFollowTheLifeOfANode)
{
    Node& parent = Root().AddChild("Parent").SetActive(false);
    // Under an inactive parent the component is created, but it is neither enabled nor updated.
    const Ref<Tracer> tracer = parent.AddChild<Tracer>("Child", trace);
    Step();
    EXPECT_EQ(TakeTrace(), "created ");

    parent.SetActive(true);
    Step();
    EXPECT_EQ(TakeTrace(), "enable start update late resized ");

    parent.SetActive(false).SetActive(true).Destroy();
    EXPECT_TRUE(tracer);
    Step();
    // Destroy waits for the end of the frame, so one more update and late update come first. There
    // is no second "start", as that comes once.
    EXPECT_EQ(TakeTrace(), "disable enable update late disable destroy ");
    EXPECT_FALSE(tracer);
}

TEST_F(SceneTest, AnchorsPivotsAndParentsPlaceANode)
{
    Node& panel = Root().AddChild("Panel").Place(Anchor::BottomLeft, {400, 200}, {100, 50});
    Node& bar = panel.AddChild("Bar").DockTop(40, {.left = 10, .top = 5, .right = 30});
    // The y axis points up: x = 100 + 10, y = 50 + 200 - 5 - 40 = 205, width = 400 - 10 - 30.
    EXPECT_EQ(bar.WorldRect(), (Rect{110, 205, 360, 40}));

    panel.SetWidth(500).SetScale(2);
    // The bar is now 460 wide at (10, 155) in the panel. Doubled from the panel's corner this
    // gives x = 100 + 20, y = 50 + 310, 920 by 80.
    const Rect scaled{120, 360, 920, 80};
    EXPECT_EQ(bar.WorldRect(), scaled);
    EXPECT_EQ(bar.SetPivotInPlace(Anchor::BottomLeft).WorldRect(), scaled);
    EXPECT_EQ(bar.SetParentInPlace(Root()).WorldRect(), scaled);
    // The bar keeps its scale of 2 under the new parent: (140 - 120) / 2 = 10 and (380 - 360) / 2
    // = 10.
    EXPECT_EQ(bar.ToLocal({140, 380}), (Vec2{10, 10}));
}

TEST_F(SceneTest, AHeldSceneWaitsAndTakesOverWhenTheFirstIsUnloaded)
{
    Stage& stage = Stage::Current();
    Ref<Node> kept, dropped;
    stage.RegisterScene(0, [&](Scene& scene) {
        kept = scene.Root().AddChild("Kept").KeepAcrossScenes();
        dropped = scene.Root().AddChild("Dropped");
        // Bound to the project and not the scene, so it outlives the switch. Its Initialize is not
        // called here, so no "+a" appears, yet it is disposed at the quit.
        BindService<'a'>(stage.ProjectServices(), trace);
        BindService<'b'>(scene.Services(), trace);
        scene.Services().Initialize();
    });
    stage.RegisterScene(1, [&](Scene& scene) {
        BindService<'d'>(scene.Services(), trace);
        BindService<'c'>(scene.Services(), trace);
        scene.Services().Initialize();
    });
    stage.LoadScene(0);
    const auto load = stage.LoadSceneAsync(1);
    // Holds the loaded scene back: after three steps neither "+d" nor "+c" has been written.
    load->allowActivation = false;
    // Unloads the old scene only when the new one is complete, which is why "-b" follows "+d+c".
    load->OnCompleted.Subscribe(nullptr, [&] { stage.UnloadScene(0); });
    Step(3);
    EXPECT_EQ(TakeTrace(), "+b");

    load->allowActivation = true;
    Step();

    EXPECT_EQ(TakeTrace(), "+d+c-b");
    EXPECT_EQ(stage.ActiveScene().Index(), 1);
    EXPECT_TRUE(kept && !dropped);
    EXPECT_TRUE(Inject<Service<'a'>>() && !Inject<Service<'b'>>());
    Quit();
    // Services go in the reverse of the order in which they were initialised, and those of the
    // project last.
    EXPECT_EQ(TakeTrace(), "-c-d-a");
}

TEST_F(SceneTest, APoolReusesWhatIsReturned)
{
    Pool<Component> pool(
        Root(), [](Node& home) -> Component& { return home.AddChild<Component>("Item"); }, 1);
    Component& first = pool.Spawn();
    Component& second = pool.Spawn();
    pool.Despawn(first);
    // Returning an item twice must store it once. Otherwise the next two spawns would both hand
    // out the first item.
    pool.Despawn(first);

    EXPECT_FALSE(first.GetNode().IsActive());
    EXPECT_EQ(&pool.Spawn(), &first);
    EXPECT_THAT(&pool.Spawn(), testing::Not(testing::AnyOf(&first, &second)));
}

TEST_F(SceneTest, TheBusDeliversByType)
{
    MessageBus bus;
    bus.On<std::string>().Subscribe(nullptr, [&](const std::string& text) { trace += text; });

    // No one listens for int, so this passes without effect.
    bus.Fire(5);
    bus.Fire(std::string("heard"));

    EXPECT_EQ(trace, "heard");
}

} // namespace
} // namespace pelmora
