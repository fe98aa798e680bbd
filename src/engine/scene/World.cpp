/*
 * Runs the frame and the life cycle of components. Tick advances time, runs systems, starts, fixed
 * steps, frame calls and routines in a set order, then frees what Destroy queued; scene loads wait
 * until the frame is over. Wake, EnableLive and DisableLive move a component through its states,
 * and FollowActivity picks among them by its object's activity. Hooks can call back into this
 * code, so state is set before a hook runs and queues hold handles. SwapScene replaces the active
 * scene and leaves the persistent one alone.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/core/Guarded.h"

namespace engine {
namespace {

// Raises a counter for the length of a scope and lowers it on the way out, exceptions included.
struct ScopedCount {
  int& count;
  explicit ScopedCount(int& c) : count(c) { ++count; }
  ~ScopedCount() { --count; }
  ScopedCount(const ScopedCount&) = delete;
  ScopedCount& operator=(const ScopedCount&) = delete;
};

}  // namespace

World::World(Clock& clock)
    : _clock(clock),
      _realStart(clock.Now()),
      _realNow(_realStart),
      _routines(_time, _realNow),
      _timers(_time, _realNow),
      _active(std::make_unique<Scene>(*this, "Untitled")),
      _persistent(std::make_unique<Scene>(*this, "DontDestroyOnLoad")) {}

World::~World() {
  FlushDestroyed();
  _closing = true;
  // Last hooks may still create objects in either scene; those never wake, so this ends.
  while (!_active->_roots.empty() || !_persistent->_roots.empty()) {
    _active->DestroyAll();
    _persistent->DestroyAll();
  }
  // Services go last, newest first: a later service may use an earlier one.
  while (!_services.empty()) _services.pop_back();
}

WorldService& World::ServiceOf(std::type_index type, const std::function<std::unique_ptr<WorldService>()>& make) {
  if (WorldService* found = FindServiceOf(type)) return *found;
  // Runs before the entry is added, so a service that make() itself requests is stored earlier and
  // outlives this one at shutdown.
  auto made = make();
  WorldService& ref = *made;
  _services.emplace_back(type, std::move(made));
  return ref;
}

WorldService* World::FindServiceOf(std::type_index type) const {
  for (auto& [key, service] : _services) {
    if (key == type) return service.get();
  }
  return nullptr;
}

void World::DontDestroyOnLoad(GameObject& root) {
  if (root.GetScene() == _persistent.get()) return;
  if (root.Parent() || !root.GetScene()) {
    spdlog::warn("DontDestroyOnLoad only works for root objects of a scene: '{}'", root.Name());
    return;
  }
  _persistent->AttachRoot(root.GetScene()->DetachRoot(root), _persistent->_roots.size());
}

void World::Tick() {
  struct FrameScope {
    bool& flag;
    explicit FrameScope(bool& f) : flag(f) { flag = true; }
    ~FrameScope() { flag = false; }
  };
  {
    // The flag makes LoadScene queue the name instead of tearing down objects this frame still
    // uses. The scope must close before the queued load below, or that load would only queue
    // itself again.
    FrameScope scope(_inFrame);
    double now = _clock.Now();
    double real = now - _realNow;
    _realNow = now;
    int steps = _time.BeginFrame(real);

    RunSystems(FramePhase::FrameBegin);
    RunPendingStarts();
    for (int i = 0; i < steps; ++i) {
      _time.BeginFixedStep();
      _lists.Call(FrameLists::Fixed);
      RunSystems(FramePhase::PhysicsStep);
      _routines.RunFixedStep();
      _time.EndFixedStep();
    }
    // Catches components that the fixed steps enabled, so Start comes before their first Frame
    // call.
    RunPendingStarts();
    _lists.Call(FrameLists::Frame);
    _routines.RunFrame(_timers);
    _lists.Call(FrameLists::Late);
    RunSystems(FramePhase::Draw);
    _routines.RunEndOfFrame();
    // Comes after drawing and the end-of-frame routines, so an object queued earlier in the frame
    // stays in memory until here.
    FlushDestroyed();
  }

  if (!_pendingSceneLoad.empty()) {
    std::string name = std::move(_pendingSceneLoad);
    // A moved-from string may keep its content, which would load the scene again on the next Tick.
    _pendingSceneLoad.clear();
    try {
      LoadScene(name);
    } catch (const std::exception& e) {
      spdlog::error("Scene '{}' not loaded: {}", name, e.what());
    }
  }
  StepAsyncLoad();
}

void World::Destroy(GameObject& object) {
  if (object._destroyQueued) return;
  object._destroyQueued = true;
  _destroyObjects.emplace_back(&object);
}

void World::Destroy(Component& component) {
  if (component._destroyQueued) return;
  component._destroyQueued = true;
  _destroyComponents.emplace_back(&component);
}

void World::Destroy(GameObject& object, double seconds) {
  Handle<GameObject> target(&object);
  // The timer holds a handle, not the object, so an object that is gone by then is skipped.
  _timers.After(seconds, [this, target] {
    if (GameObject* o = target.Get()) Destroy(*o);
  });
}

void World::FlushDestroyed() {
  // A call from inside a destruction returns at once; what is queued is left to the running flush
  // or a later one.
  if (_destroying > 0) return;
  ScopedCount destroying(_destroying);
  // A destruction hook may destroy more; run until nothing is left.
  while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
    auto components = std::move(_destroyComponents);
    _destroyComponents.clear();
    for (auto& handle : components) {
      if (Component* c = handle.Get()) DestroyComponentNow(*c);
    }
    auto objects = std::move(_destroyObjects);
    _destroyObjects.clear();
    for (auto& handle : objects) {
      if (GameObject* o = handle.Get()) DestroyTreeNow(*o);
    }
  }
}

World::SystemId World::AddSystem(FramePhase phase, std::function<void()> run) {
  SystemId id = _nextSystemId++;
  // Held by pointer, so that adding a system during a pass cannot move the one now running.
  _systems.push_back(std::make_unique<System>(System{id, phase, std::move(run)}));
  return id;
}

void World::RemoveSystem(SystemId id) {
  for (auto& system : _systems) {
    // Marked first and erased only when no pass runs, since erasing would shift the indexes and
    // could delete the running system.
    if (system->id == id) system->removed = true;
  }
  if (_runningSystems == 0) std::erase_if(_systems, [](const auto& s) { return s->removed; });
}

void World::RunSystems(FramePhase phase) {
  ++_runningSystems;
  // By index: systems added meanwhile join at the end.
  for (std::size_t i = 0; i < _systems.size(); ++i) {
    System& system = *_systems[i];
    if (system.phase == phase && !system.removed) system.run();
  }
  if (--_runningSystems == 0) std::erase_if(_systems, [](const auto& s) { return s->removed; });
}

void World::SetSceneSource(std::unique_ptr<SceneSource> source) { _sceneSource = std::move(source); }

void World::LoadScene(const std::string& name) {
  if (!_sceneSource) throw std::logic_error("No scene source set; cannot load scene '" + name + "'");
  if (_inFrame) {
    _pendingSceneLoad = name;
    return;
  }
  // Prepare runs before anything is torn down, so if it throws, the current scene stays.
  SwapScene(_sceneSource->Prepare(name), name);
}

AsyncSceneLoad& World::LoadSceneAsync(const std::string& name) {
  if (!_sceneSource) throw std::logic_error("No scene source set; cannot load scene '" + name + "'");
  // Frees an earlier load, finished or not, so references to that one end here.
  _asyncLoad = std::make_unique<AsyncSceneLoad>(name);
  return *_asyncLoad;
}

void World::StepAsyncLoad() {
  if (!_asyncLoad || _asyncLoad->_done) return;
  AsyncSceneLoad& load = *_asyncLoad;
  const double began = _clock.Now();
  // Whatever the budget, at least one piece is read per Tick. The continue goes to the time check,
  // so time left over reads more pieces or activates in the same Tick.
  do {
    if (!load._prepared) {
      if (!ReadPiece(load)) return;
      continue;
    }
    if (!load._allowActivation) return;
    SwapScene(std::move(load._prepared), load.SceneName());
    load._progress = 1.0f;
    load._done = true;
    return;
  } while (_clock.Now() - began < _asyncLoadBudget);
}

bool World::ReadPiece(AsyncSceneLoad& load) {
  // Reading is the first 0.9 of the progress; activation the rest.
  constexpr float kReadShare = 0.9f;
  try {
    // Opened inside the try, so a throw from StartReading also ends the load with an error.
    if (!load._reading) load._reading = _sceneSource->StartReading(load.SceneName());
    load._reading->Step();
    load._progress = kReadShare * load._reading->Progress();
    if (load._reading->Done()) {
      load._prepared = load._reading->Take();
      load._reading.reset();
      load._progress = kReadShare;
    }
    return true;
  } catch (const std::exception& e) {
    load._reading.reset();
    load._error = e.what();
    load._progress = 1.0f;
    load._done = true;
    spdlog::error("Scene '{}' not loaded: {}", load.SceneName(), load._error);
    return false;
  }
}

void World::SwapScene(std::unique_ptr<PreparedScene> prepared, const std::string& name) {
  FlushDestroyed();
  _active->DestroyAll();
  _active = std::make_unique<Scene>(*this, name);
  // Closes when the function returns, so no component wakes before Build is through and hooks can
  // find the whole scene.
  WakeBatch batch(*this);
  _sceneSource->Build(*prepared, *_active);
}

World::WakeBatch::WakeBatch(World& world) : _world(world) { ++_world._batchDepth; }

World::WakeBatch::~WakeBatch() {
  if (--_world._batchDepth > 0) return;
  auto queued = std::move(_world._batchWake);
  _world._batchWake.clear();
  for (auto& handle : queued) {
    Component* c = handle.Get();
    // An object switched off meanwhile keeps its components Dormant; FollowActivity wakes them at
    // its first activation.
    if (c && c->_owner->ActiveInHierarchy()) _world.Wake(*c);
  }
}

void World::Wake(Component& component) {
  if (component._state != Component::State::Dormant || _closing) return;
  if (_batchDepth > 0) {
    _batchWake.emplace_back(&component);
    return;
  }
  // Set before the hook, so an Awake that toggles its own object cannot wake the component twice.
  component._state = Component::State::Awake;
  Guarded(&component, "Awake", [&] { component.Awake(); });
  // Checked after Awake, which may have disabled the component or switched off its object.
  if (component._enabled && component._owner->ActiveInHierarchy() &&
      component._state == Component::State::Awake) {
    EnableLive(component);
  }
}

void World::EnableLive(Component& component) {
  if (component._live || component._state != Component::State::Awake) return;
  component._live = true;
  _lists.Add(component);
  // Queued once: _startPending covers switching off and on before Start, and _started covers the
  // time after.
  if (!component._started && !component._startPending) {
    component._startPending = true;
    _pendingStarts.emplace_back(&component);
  }
  Guarded(&component, "OnEnable", [&] { component.OnEnable(); });
}

void World::DisableLive(Component& component) {
  if (!component._live) return;
  // Cleared before OnDisable, so the hook can enable the component again.
  component._live = false;
  _lists.Remove(component);
  Guarded(&component, "OnDisable", [&] { component.OnDisable(); });
}

void World::FollowActivity(Component& component) {
  if (component._owner->ActiveInHierarchy()) {
    // A disabled component still gets its Awake here; Wake then leaves out OnEnable.
    if (component._state == Component::State::Dormant) {
      Wake(component);
    } else if (component._enabled) {
      EnableLive(component);
    }
  } else {
    // Before OnDisable, so that a hook switching the object back on keeps
    // the routines it starts.
    _routines.StopAll(component);
    DisableLive(component);
  }
}

void World::RunPendingStarts() {
  // By index: a Start may enable more components, which join this pass.
  for (std::size_t i = 0; i < _pendingStarts.size(); ++i) {
    Component* c = _pendingStarts[i].Get();
    if (!c) continue;
    c->_startPending = false;
    // A component disabled while waiting is dropped; EnableLive queues it again later.
    if (c->_started || !c->_live) continue;
    c->_started = true;
    Guarded(c, "Start", [&] { c->Start(); });
  }
  _pendingStarts.clear();
}

namespace {

template <class F>
void ForEachInTree(GameObject& root, const F& visit) {
  visit(root);
  for (std::size_t i = 0; i < root.Children().size(); ++i) ForEachInTree(*root.Children()[i], visit);
}

}  // namespace

void World::DestroyTreeNow(GameObject& object) {
  ScopedCount destroying(_destroying);
  Handle<GameObject> self(&object);

  // Switched off like a deactivation, whose walk follows objects that the
  // OnDisable hooks move in or out: what leaves lives on, what joins dies.
  object._fate = GameObject::Fate::Dying;
  object.RefreshActivity();

  // From here the tree holds still: no hook of it runs while it is marked.
  std::vector<Handle<Component>> awake;
  ForEachInTree(object, [&](GameObject& o) {
    o._fate = GameObject::Fate::Doomed;
    for (auto& c : o._components) {
      if (c->_state == Component::State::Awake) awake.emplace_back(c.get());
      // From here Wake and EnableLive turn the component down, even if an OnDestroy hook asks.
      // OnDestroy goes only to components that had their Awake.
      c->_state = Component::State::Destroyed;
      _lists.Remove(*c);
    }
  });
  for (auto& handle : awake) {
    if (Component* c = handle.Get()) Guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
  }

  if (!self.Get()) return;
  std::unique_ptr<GameObject> owned;
  if (GameObject* parent = object.Parent()) {
    owned = parent->DetachChild(object);
  } else if (Scene* scene = object.GetScene()) {
    owned = scene->DetachRoot(object);
  }
  // The tree is already out of its parent's or scene's list when its destructors run.
  owned.reset();
}

void World::DestroyComponentNow(Component& component) {
  _routines.StopAll(component);
  DisableLive(component);
  bool wasAwake = component._state == Component::State::Awake;
  component._state = Component::State::Destroyed;
  // OnDisable may have enabled the component again and put it back in the lists.
  _lists.Remove(component);
  if (wasAwake) Guarded(&component, "OnDestroy", [&] { component.OnDestroy(); });
  GameObject& owner = *component._owner;  // erasing deletes the component
  auto& list = owner._components;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; });
  if (it != list.end()) {
    list.erase(it);
    owner.RestampComponents();
  }
}

void Destroy(GameObject& object) {
  // An object without a world, such as one of a template, is left alone.
  if (World* w = object.world()) w->Destroy(object);
}

void Destroy(Component& component) {
  if (World* w = component.world()) w->Destroy(component);
}

}  // namespace engine
