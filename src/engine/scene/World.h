#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/FrameLists.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSource.h"
#include "engine/time/Clock.h"
#include "engine/time/RoutineScheduler.h"
#include "engine/time/Time.h"
#include "engine/time/Timers.h"

namespace engine {

/// Where engine services hook into the frame.
enum class FramePhase {
  FrameBegin,   // before anything else: input
  PhysicsStep,  // each physics step, after FixedUpdate hooks: simulation and contacts
  Draw,         // after LateUpdate: rendering
};

/// An engine service that lives with one world (physics, navigation,
/// rendering, audio...). Created on first use by World::Service<T>(), it
/// outlives every scene of the world, so components may still reach it from
/// OnDisable and OnDestroy.
class WorldService {
 public:
  virtual ~WorldService() = default;
};

/// The running game: the active scene, the scene of objects that survive
/// scene loads, the clocks, timed routines and timers, and the frame loop.
///
/// One frame (Tick):
///   FrameBegin services; pending Start hooks;
///   0..n physics steps, each: FixedUpdate, PhysicsStep services, routines
///     waiting for the step;
///   pending Start hooks; Update; routines waiting for a frame, seconds or a
///   condition together with one-shot timers, in the order they fell due;
///   LateUpdate; Draw services;
///   end-of-frame routines; deferred destruction; a requested scene load;
///   pieces of an asynchronous load (see SetAsyncLoadBudget).
class World {
 public:
  /// Measures frames against `clock`, which must outlive the world.
  explicit World(Clock& clock);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The source of real time the frames are measured against.
  const Clock& clock() const { return _clock; }
  Time& time() { return _time; }
  const Time& time() const { return _time; }
  double RealTimeSinceStartup() const { return _realNow - _realStart; }
  RoutineScheduler& routines() { return _routines; }
  Timers& timers() { return _timers; }

  Scene& ActiveScene() { return *_active; }
  /// Objects here survive scene loads.
  Scene& PersistentScene() { return *_persistent; }
  /// Moves a root object into the persistent scene.
  void DontDestroyOnLoad(GameObject& root);

  /// Runs one frame.
  void Tick();
  bool InFrame() const { return _inFrame; }

  /// Destroys at the end of the current (or, outside a frame, the next) frame,
  /// so that no walk over objects ever sees one vanish mid-call.
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  /// Destroys after `seconds` of scaled time.
  void Destroy(GameObject& object, double seconds);
  /// Runs the deferred destruction now; for callers outside the frame loop.
  void FlushDestroyed();

  /// The world's service of class T (constructible from World&), created on first use.
  template <class T>
  T& Service() {
    return static_cast<T&>(ServiceOf(typeid(T), [this] { return std::unique_ptr<WorldService>(new T(*this)); }));
  }
  /// The service of class T if it exists already.
  template <class T>
  T* FindService() const {
    return static_cast<T*>(FindServiceOf(typeid(T)));
  }

  using SystemId = unsigned;
  SystemId AddSystem(FramePhase phase, std::function<void()> run);
  void RemoveSystem(SystemId id);

  void SetSceneSource(std::unique_ptr<SceneSource> source);
  /// Replaces the active scene: at once outside a frame, else at the frame's end.
  /// Bad content throws (outside a frame) or is logged (deferred), and the
  /// current scene stays.
  void LoadScene(const std::string& name);
  /// Starts reading a scene over the coming frames, from the end of this one;
  /// see AsyncSceneLoad. Replaces a load still under way.
  AsyncSceneLoad& LoadSceneAsync(const std::string& name);
  /// Each frame an asynchronous load reads one piece, then more while less than
  /// `seconds` of the world's clock have passed since it began in that frame:
  /// the loading screen keeps its frame rate, and the load takes no more frames
  /// than it must. 0: one piece a frame.
  void SetAsyncLoadBudget(double seconds) { _asyncLoadBudget = seconds; }

  /// Defers Awake/OnEnable of everything created while any batch is open
  /// until the outermost batch closes, so that a whole scene exists before
  /// any component of it runs.
  class WakeBatch {
   public:
    explicit WakeBatch(World& world);
    ~WakeBatch();
    WakeBatch(const WakeBatch&) = delete;
    WakeBatch& operator=(const WakeBatch&) = delete;

   private:
    World& _world;
  };

 private:
  friend class GameObject;
  friend class Component;
  friend class Scene;

  WorldService& ServiceOf(std::type_index type, const std::function<std::unique_ptr<WorldService>()>& make);
  WorldService* FindServiceOf(std::type_index type) const;
  void Wake(Component& component);
  void EnableLive(Component& component);
  void DisableLive(Component& component);
  // Brings a component in line with its object's activity now.
  void FollowActivity(Component& component);
  void DestroyTreeNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void RunPendingStarts();
  void RunSystems(FramePhase phase);
  void SwapScene(std::unique_ptr<PreparedScene> prepared, const std::string& name);
  void StepAsyncLoad();
  // One piece of the load's reading; false when it failed, which ends the load.
  bool ReadPiece(AsyncSceneLoad& load);

  Clock& _clock;
  double _realStart;
  double _realNow;
  Time _time;
  RoutineScheduler _routines;
  Timers _timers;
  FrameLists _lists;
  std::unique_ptr<Scene> _active;
  std::unique_ptr<Scene> _persistent;
  std::unique_ptr<SceneSource> _sceneSource;
  std::unique_ptr<AsyncSceneLoad> _asyncLoad;
  // Half a frame at 60 frames a second.
  double _asyncLoadBudget = 1.0 / 120.0;
  std::string _pendingSceneLoad;

  std::vector<Handle<Component>> _pendingStarts;
  std::vector<Handle<GameObject>> _destroyObjects;
  std::vector<Handle<Component>> _destroyComponents;
  int _batchDepth = 0;
  std::vector<Handle<Component>> _batchWake;

  struct System {
    SystemId id;
    FramePhase phase;
    std::function<void()> run;
    bool removed = false;
  };
  // Boxed so that a system may add or remove systems while it runs.
  std::vector<std::unique_ptr<System>> _systems;
  int _runningSystems = 0;
  std::vector<std::pair<std::type_index, std::unique_ptr<WorldService>>> _services;
  SystemId _nextSystemId = 1;
  bool _inFrame = false;
  // Destruction runs; a flush asked for meanwhile is left to the one running.
  int _destroying = 0;
  // Set while the world closes: what its last hooks create never wakes.
  bool _closing = false;
};

/// Destroys at the end of the frame of the object's world.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
