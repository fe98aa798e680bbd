#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/content/Asset.h"
#include "engine/content/CallbackList.h"
#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

// Classes that content in these tests names; registered in ContentTypes.cpp.
namespace contenttest {

SE_ENUM(Mood, Calm, Angry, Sleepy)

struct Range {
  float min = 0;
  float max = 1;
  static void DeclareFields(engine::FieldList<Range>& fields);
  bool operator==(const Range&) const = default;
};

class Shape {
 public:
  virtual ~Shape();
  float size = 1;
  static void DeclareFields(engine::FieldList<Shape>& fields);
};

class Circle : public Shape {
 public:
  float radius = 1;
  static void DeclareFields(engine::FieldList<Circle>& fields);
};

// Holds a reference, to show polymorphic values are remapped too.
class Square : public Shape {
 public:
  int corners = 4;
  engine::Handle<engine::GameObject> anchor;
  static void DeclareFields(engine::FieldList<Square>& fields);
};

// Registered, but no Shape.
class Unrelated {
 public:
  virtual ~Unrelated();
};

class Palette : public engine::Asset {
 public:
  engine::Color main;
  std::vector<engine::Color> others;
  static void DeclareFields(engine::FieldList<Palette>& fields);
};

class Tuning : public engine::Asset {
 public:
  int level = 0;
  engine::Handle<const Palette> palette;
  engine::Handle<const Tuning> next;
  std::unique_ptr<Shape> shape;
  engine::CallbackList onChange;
  static void DeclareFields(engine::FieldList<Tuning>& fields);
};

class Link : public engine::Component {
 public:
  int value = 0;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Link> peer;
  static void DeclareFields(engine::FieldList<Link>& fields);
};

// A component with a field of every kind, each default different from what the tests author.
class EveryKind : public engine::Component {
 public:
  bool flag = false;
  int count = 0;
  std::int64_t big = 0;
  float speed = 1.5f;
  double precise = 0;
  std::string label = "none";
  Mood mood = Mood::Calm;
  glm::vec2 v2{0.0f};
  glm::vec3 v3{0.0f};
  glm::vec4 v4{0.0f};
  glm::quat rotation{1, 0, 0, 0};
  glm::quat turn{1, 0, 0, 0};
  engine::Color tint;
  std::vector<int> numbers;
  std::vector<bool> switches;
  std::vector<std::string> names;
  std::vector<Mood> moods;
  Range range;
  std::vector<Range> ranges;
  std::unique_ptr<Shape> shape;
  std::vector<std::unique_ptr<Shape>> shapes;
  engine::Handle<const Palette> palette;
  engine::Handle<engine::GameObject> target;
  engine::Handle<Link> link;
  std::vector<engine::Handle<engine::GameObject>> targets;
  static void DeclareFields(engine::FieldList<EveryKind>& fields);
};

struct AwakeRecord {
  std::string object;
  bool foundLookFor;
  int peerValue;
  int objectsInScene;
};

// Notes in Awake what it can reach, to show everything exists by then.
class AwakeProbe : public engine::Component {
 public:
  static std::vector<AwakeRecord>& Records();

  std::string lookFor;
  engine::Handle<Link> peer;
  static void DeclareFields(engine::FieldList<AwakeProbe>& fields);

 protected:
  void Awake() override;
};

// Notes every call of its invokable methods in one log, "<object>.<call>",
// so that tests see the order across targets.
class Recorder : public engine::Component {
 public:
  static std::vector<std::string>& Calls();

  void Ping() { Note("Ping"); }
  void Flag(bool value) { Note(value ? "Flag(true)" : "Flag(false)"); }
  void Count(int value) { Note("Count(" + std::to_string(value) + ")"); }
  void Scale(float value) { Note("Scale(" + std::to_string(value) + ")"); }
  void Say(const std::string& text) { Note("Say(" + text + ")"); }
  void SayNothing() { Note("Say()"); }
  void Point(engine::GameObject* object) { Note("Point(" + (object ? object->Name() : "null") + ")"); }
  static void DeclareFields(engine::FieldList<Recorder>& fields);

 protected:
  void Note(const std::string& call) { Calls().push_back(gameObject().Name() + "." + call); }
};

// Hides Ping with a method of its own; the rest it inherits.
class LoudRecorder : public Recorder {
 public:
  void Shout() { Note("Shout"); }
  static void DeclareFields(engine::FieldList<LoudRecorder>& fields);
};

// An event payload that carries nothing.
struct Nothing {};

struct Wire {
  std::string label;
  engine::CallbackList callback;
  static void DeclareFields(engine::FieldList<Wire>& fields);
};

// Holds a callback list of every kind.
class Switchboard : public engine::Component {
 public:
  engine::CallbackList onFire;
  engine::CallbackListOf<bool> onFlag;
  engine::CallbackListOf<int> onCount;
  engine::CallbackListOf<float> onScale;
  engine::CallbackListOf<std::string> onText;
  engine::CallbackListOf<Nothing> onNothing;
  std::vector<Wire> wires;
  static void DeclareFields(engine::FieldList<Switchboard>& fields);
};

// Fields its code uses without a check, so content must not leave them empty.
class Needs : public engine::Component {
 public:
  std::unique_ptr<Shape> shape = std::make_unique<Circle>();  // content may replace it, never clear it
  engine::Handle<const Palette> palette;
  engine::Handle<Link> link;
  static void DeclareFields(engine::FieldList<Needs>& fields);
};

// Not registered: a tree holding it cannot be copied.
class Unregistered : public engine::Component {};

}  // namespace contenttest
