/*
 * Owns the scenes, loads and removes them, and takes their components through the steps of a
 * frame. Nodes and callers fill queues of starting components, resized nodes, doomed nodes, loads
 * and unloads, and each step works through its own. Hooks may add to a queue that is being worked
 * through, which is why several loops go by index or over a copy. The persistent scene is added by
 * the constructor and keeps slot 0.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace pelmora
{
namespace
{

Stage* current = nullptr;

} // namespace

Stage::Stage()
{
    if (current)
        throw std::logic_error("there is a stage already");
    current = this;
    AddScene(Scene::PersistentIndex);
}

Stage::~Stage()
{
    // Every service is disposed while all scenes still stand, since they reach across scenes.
    for (size_t i = _scenes.size(); i-- > 0;)
    {
        if (_scenes[i]->_container)
            _scenes[i]->_container->Dispose();
    }
    // From the back, so that the persistent scene goes last.
    while (!_scenes.empty())
        RemoveScene(*_scenes.back());
    // Cleared last, since nodes being torn down may still ask for the stage.
    current = nullptr;
}

Stage& Stage::Current()
{
    if (!current)
        throw std::logic_error("there is no stage");
    return *current;
}

bool Stage::Exists()
{
    return current != nullptr;
}

void Stage::RegisterScene(int index, SceneBuilder build)
{
    _builders[index] = std::move(build);
}

Scene& Stage::AddScene(int index)
{
    Scene& scene = *_scenes.emplace_back(std::make_unique<Scene>(index));
    PlaceRoot(scene);
    return scene;
}

void Stage::PlaceRoot(Scene& scene) const
{
    const Rect viewport = Viewport();
    scene.Root().Place(Anchor::BottomLeft, viewport.Size(), viewport.Min());
}

Scene& Stage::LoadScene(int index)
{
    // Throws for an index that was never registered, before any scene is added.
    const SceneBuilder& build = _builders.at(index);
    Scene& scene = AddScene(index);
    Log::Contain("Scene", [&] { build(scene); });
    OnSceneLoaded.Raise(index);
    return scene;
}

std::shared_ptr<SceneLoad> Stage::LoadSceneAsync(int index)
{
    return _loads.emplace_back(new SceneLoad{.index = index});
}

void Stage::FinishLoads()
{
    // Over a copy: loads requested by a builder or a handler wait for the next call.
    for (const auto& load : std::vector(_loads))
    {
        if (!load->allowActivation)
            continue;
        std::erase(_loads, load);
        LoadScene(load->index);
        load->isDone = true;
        load->OnCompleted.Raise();
    }
}

void Stage::UnloadScene(int index)
{
    _unloads.push_back(index);
}

void Stage::RemoveScene(Scene& scene)
{
    // Services are disposed while their nodes still stand, and destroyed after the destroy hooks
    // but before the nodes' memory goes.
    if (scene._container)
        scene._container->Dispose();
    scene.Root().TearDown();
    scene._container.reset();

    const auto slot = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    // Held here so that the scene has left the list by the time it is destroyed, on return.
    const std::unique_ptr<Scene> removed = std::move(*slot);
    _scenes.erase(slot);
}

Scene& Stage::ActiveScene()
{
    return _scenes.size() > 1 ? *_scenes[1] : PersistentScene();
}

void Stage::SetScreenSize(Vec2 size)
{
    _screenSize = size;
    for (const auto& scene : _scenes)
        PlaceRoot(*scene);
}

void Stage::SetWidestShape(float widthOverHeight)
{
    _widestShape = std::max(widthOverHeight, 0.0f);
    for (const auto& scene : _scenes)
        PlaceRoot(*scene);
    MarkChanged();
}

Rect Stage::Viewport() const
{
    // A shape of 0 sets no limit. On a 2000 by 900 screen, a shape of 2 allows 1800, which leaves
    // 100 on each side.
    const float width = _widestShape > 0 ? std::min(_screenSize.x, _screenSize.y * _widestShape) : _screenSize.x;
    // Whole pixels, so that the edges of what is drawn stay sharp.
    const float left = std::floor((_screenSize.x - width) / 2);
    return {left, 0, _screenSize.x - 2 * left, _screenSize.y};
}

void Stage::SetSurroundColor(Color color)
{
    if (std::exchange(_surroundColor, color) != color)
        MarkChanged();
}

void Stage::MarkChanged()
{
    if (current)
        current->_changed = true;
}

bool Stage::TakeChanged()
{
    return std::exchange(_changed, false);
}

void Stage::Start()
{
    FinishLoads();
    // By index: a start hook may enable more components, which start in this frame too.
    for (size_t i = 0; i < _starting.size(); ++i)
    {
        Component* component = _starting[i].Get();
        if (!component)
            continue;
        // A component that stopped running before its start is dropped from the queue without
        // `OnStart`.
        component->_listed = component->_running;
        if (!component->_running)
            continue;
        _updating.push_back(component);
        _lateUpdating.push_back(component);
        Log::Contain(component->GetNode().Name(), [&] { component->OnStart(); });
    }
    _starting.clear();
}

void Stage::RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted)
{
    for (const Ref<Component>& entry : list)
    {
        // One that is not running is skipped but stays in the list for later frames.
        if (Component* component = entry.Get(); component && component->_running)
            Log::Contain(component->GetNode().Name(), [&] { (component->*hook)(); });
    }
    // The base `Update` and `LateUpdate` clear their flag, so a component that does not override
    // one is called once and then dropped from that list.
    std::erase_if(list, [wanted](const Ref<Component>& entry) { return !entry || !(entry.Get()->*wanted); });
}

void Stage::Update()
{
    RunHook(_updating, &Component::Update, &Component::_updates);
}

void Stage::LateUpdate()
{
    RunHook(_lateUpdating, &Component::LateUpdate, &Component::_lateUpdates);
}

bool Stage::NotifyResized()
{
    // Resizes caused by the hooks go into a fresh list, for the next call.
    const std::vector<Ref<Node>> resized = std::exchange(_resized, {});
    for (const Ref<Node>& node : resized)
    {
        // The flag is tested last, so an inactive node keeps it and is queued again when
        // activated. Clearing it before the hooks lets them queue the node anew.
        if (!node || !node->IsActive() || !std::exchange(node->_resized, false))
            continue;
        for (size_t i = 0; i < node->_components.size(); ++i)
            Log::Contain(node->Name(), [&] { node->_components[i]->OnResized(); });
    }
    return !resized.empty();
}

void Stage::DestroyPending()
{
    // By index: a destroy hook may doom more nodes.
    for (size_t i = 0; i < _doomed.size(); ++i)
    {
        Node* node = _doomed[i].node.Get();
        // Roots are passed over, since only `RemoveScene` takes them down. Entries that are not
        // yet due stay in the list.
        if (node && node->Parent() && _doomed[i].time <= Time::Now())
        {
            node->TearDown();
            // The returned pointer is dropped, which destroys the subtree at once; later entries
            // for nodes inside it then read null.
            node->Detach();
        }
    }
    std::erase_if(_doomed, [](const Doomed& doomed) { return !doomed.node; });

    for (const int index : std::exchange(_unloads, {}))
    {
        // The search starts after the persistent scene, which therefore cannot be unloaded. An
        // index that is not loaded is ignored.
        const auto found = std::ranges::find(_scenes.begin() + 1, _scenes.end(), index, &Scene::_index);
        if (found == _scenes.end())
            continue;
        RemoveScene(**found);
        OnSceneUnloaded.Raise(index);
    }
}

} // namespace pelmora
