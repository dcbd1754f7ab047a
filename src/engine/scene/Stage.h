#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scene.h"

#include <map>

namespace pelmora
{

/// Holds the loaded scenes, calls the hooks of their components, and relays what happens to the app as a whole.
/// There is one at a time, owned by the `Engine`.
class Stage
{
public:
    using SceneBuilder = std::function<void(Scene&)>;

    Stage();
    /// Disposes the containers and destroys every scene.
    ~Stage();

    static Stage& Current();
    static bool Exists();

    Event<int> OnSceneLoaded;
    Event<int> OnSceneUnloaded;
    /// True when the app goes to the background, false when it comes back.
    Event<bool> OnPause;
    Event<bool> OnFocus;
    /// Raised once, before anything is disposed.
    Event<> OnQuit;

    /// Calls the method each time the app goes to the background, and once at quit: the last moments to write what
    /// could not be written before. One such method for each owner; it ends with its owner.
    template <class Self>
    void WhenLeaving(Self* owner, void (Self::*method)())
    {
        OnPause.Subscribe(owner, [owner, method](bool paused) {
            if (paused)
                (owner->*method)();
        });
        OnQuit.Subscribe(owner, method);
    }

    void RegisterScene(int index, SceneBuilder build);
    /// Builds the scene at once, beside those that are loaded.
    Scene& LoadScene(int index);
    std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
    /// Takes effect at the end of the frame.
    void UnloadScene(int index);

    /// The oldest loaded scene; the persistent one when none is loaded.
    Scene& ActiveScene();
    Scene& PersistentScene() { return *_scenes.front(); }
    /// The persistent scene, then the others in the order of loading.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    /// The container that lasts for the whole run.
    Container& ProjectServices() { return PersistentScene().Services(); }

    /// The first T in any scene, active or not.
    template <class T>
    T* Find() const
    {
        T* found = nullptr;
        for (size_t i = 0; !found && i < _scenes.size(); ++i)
            found = _scenes[i]->Root().GetInChildren<T>();
        return found;
    }

    /// The window, in pixels.
    Vec2 ScreenSize() const { return _screenSize; }
    void SetScreenSize(Vec2 size);

    /// Layouts may be made for no wider a shape than this, width over height. A wider window shows the scenes at its
    /// full height in a centred area of this shape. Zero, as at first, lets them fill any window.
    void SetWidestShape(float widthOverHeight);
    /// Where the scenes are shown and take input, in world space: the whole window, or the centred area of the widest
    /// shape.
    Rect Viewport() const;
    /// What the window shows beside the viewport.
    Color SurroundColor() const { return _surroundColor; }
    void SetSurroundColor(Color color);

    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

    /// Asks for the ordinary shutdown after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// Asks for a new frame to be drawn.
    static void MarkChanged();
    /// Whether anything visible has changed since the last call.
    bool TakeChanged();

    // The steps of a frame, in their order.

    /// Builds the scenes that are due and runs the start hooks.
    void Start();
    void Update();
    void LateUpdate();
    /// Runs the pending resized hooks, and returns whether there were any. Layout repeats it until there are none.
    bool NotifyResized();
    /// Destroys the nodes and scenes that are due.
    void DestroyPending();

private:
    friend class Component;
    friend class Node;

    struct Doomed
    {
        Ref<Node> node;
        double time;
    };

    Scene& AddScene(int index);
    void PlaceRoot(Scene& scene) const;
    void FinishLoads();
    void RemoveScene(Scene& scene);
    void RunHook(std::vector<Ref<Component>>& list, void (Component::*hook)(), bool Component::*wanted);

    std::map<int, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::vector<std::shared_ptr<SceneLoad>> _loads;
    std::vector<int> _unloads;

    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _updating;
    std::vector<Ref<Component>> _lateUpdating;
    std::vector<Ref<Node>> _resized;
    std::vector<Doomed> _doomed;

    Vec2 _screenSize;
    float _widestShape = 0;
    Color _surroundColor = Color::Black();
    int _targetFrameRate = 60;
    bool _quitRequested = false;
    bool _changed = true;
};

} // namespace pelmora
