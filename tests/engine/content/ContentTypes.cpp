/*
 * Registers the classes that test content names and ties JSON keys to their members. The macros
 * state each class with its base, and each DeclareFields lists what content may set (Add,
 * AddRequired) or call (Method). AwakeProbe and Recorder report what happens at run time through
 * static logs, which outlive any world and therefore have to be emptied between tests.
 */
#include "engine/content/ContentTypes.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

namespace contenttest {

SE_ROOT_CLASS(Shape);
SE_CLASS(Circle, Shape);
SE_CLASS(Square, Shape);
SE_ROOT_CLASS(Unrelated);
SE_CLASS(Palette, engine::Asset);
SE_CLASS(Tuning, engine::Asset);
SE_CLASS(Link, engine::Component);
SE_CLASS(EveryKind, engine::Component);
SE_CLASS(AwakeProbe, engine::Component);
SE_CLASS(Recorder, engine::Component);
// Registered under Recorder, not Component, and content can still call inherited methods such as
// Count on it.
SE_CLASS(LoudRecorder, Recorder);
SE_CLASS(Switchboard, engine::Component);
SE_CLASS(Needs, engine::Component);

// The virtual destructor lets a unique_ptr<Shape> delete a Circle or Square correctly.
Shape::~Shape() = default;
Unrelated::~Unrelated() = default;

void Range::DeclareFields(engine::FieldList<Range>& fields) { fields.Add("min", &Range::min).Add("max", &Range::max); }

void Shape::DeclareFields(engine::FieldList<Shape>& fields) { fields.Add("size", &Shape::size); }

// Lists only the class's own member; the inherited size is declared by Shape.
void Circle::DeclareFields(engine::FieldList<Circle>& fields) { fields.Add("radius", &Circle::radius); }

void Square::DeclareFields(engine::FieldList<Square>& fields) {
  fields.Add("corners", &Square::corners).Add("anchor", &Square::anchor);
}

void Palette::DeclareFields(engine::FieldList<Palette>& fields) {
  fields.Add("main", &Palette::main).Add("others", &Palette::others);
}

// The next field lets one Tuning name another, which is how tests build long chains of assets.
void Tuning::DeclareFields(engine::FieldList<Tuning>& fields) {
  fields.Add("level", &Tuning::level)
      .Add("palette", &Tuning::palette)
      .Add("next", &Tuning::next)
      .Add("shape", &Tuning::shape)
      .Add("onChange", &Tuning::onChange);
}

void Link::DeclareFields(engine::FieldList<Link>& fields) {
  fields.Add("value", &Link::value).Add("target", &Link::target).Add("peer", &Link::peer);
}

void EveryKind::DeclareFields(engine::FieldList<EveryKind>& fields) {
  fields.Add("flag", &EveryKind::flag)
      .Add("count", &EveryKind::count)
      .Add("big", &EveryKind::big)
      .Add("speed", &EveryKind::speed)
      .Add("precise", &EveryKind::precise)
      .Add("label", &EveryKind::label)
      .Add("mood", &EveryKind::mood)
      .Add("v2", &EveryKind::v2)
      .Add("v3", &EveryKind::v3)
      .Add("v4", &EveryKind::v4)
      .Add("rotation", &EveryKind::rotation)
      .Add("turn", &EveryKind::turn)
      .Add("tint", &EveryKind::tint)
      .Add("numbers", &EveryKind::numbers)
      .Add("switches", &EveryKind::switches)
      .Add("names", &EveryKind::names)
      .Add("moods", &EveryKind::moods)
      .Add("range", &EveryKind::range)
      .Add("ranges", &EveryKind::ranges)
      .Add("shape", &EveryKind::shape)
      .Add("shapes", &EveryKind::shapes)
      .Add("palette", &EveryKind::palette)
      .Add("target", &EveryKind::target)
      .Add("link", &EveryKind::link)
      .Add("targets", &EveryKind::targets);
}

// Created on first use, and returned by reference so that tests can both read and clear it.
std::vector<AwakeRecord>& AwakeProbe::Records() {
  static std::vector<AwakeRecord> records;
  return records;
}

void AwakeProbe::DeclareFields(engine::FieldList<AwakeProbe>& fields) {
  fields.Add("lookFor", &AwakeProbe::lookFor).Add("peer", &AwakeProbe::peer);
}

// Adds one record per probe. A peerValue of -1 stands for an empty peer, so tests should not give
// a Link that value when the difference matters.
void AwakeProbe::Awake() {
  engine::Scene& scene = *gameObject().GetScene();
  int objects = 0;
  // Counts across all root trees, not just the probe's own, so a scene still being built would
  // show up as a smaller number.
  for (const auto& root : scene.Roots()) {
    root->Walk(true, [&](const engine::GameObject&) {
      ++objects;
      return true;
    });
  }
  Records().push_back({gameObject().Name(), scene.Find(lookFor) != nullptr, peer ? peer->value : -1, objects});
}


std::vector<std::string>& Recorder::Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Say is declared twice with different parameters. A text argument picks Say, while no argument,
// or a value of another type such as an int, falls back to SayNothing.
void Recorder::DeclareFields(engine::FieldList<Recorder>& fields) {
  fields.Method("Ping", &Recorder::Ping)
      .Method("Flag", &Recorder::Flag)
      .Method("Count", &Recorder::Count)
      .Method("Scale", &Recorder::Scale)
      .Method("Say", &Recorder::Say)
      .Method("Say", &Recorder::SayNothing)
      .Method("Point", &Recorder::Point);
}

// Ping is not virtual, so the hiding works only by this declared name: content asking for Ping
// gets Shout, while a direct C++ call to Ping still logs "Ping".
void LoudRecorder::DeclareFields(engine::FieldList<LoudRecorder>& fields) {
  fields.Method("Ping", &LoudRecorder::Shout);
}

// shape starts out with a Circle, but palette and link start empty, so content has to supply those
// two.
void Needs::DeclareFields(engine::FieldList<Needs>& fields) {
  fields.AddRequired("shape", &Needs::shape).AddRequired("palette", &Needs::palette).AddRequired("link", &Needs::link);
}

// Wire has no registration above: it is held by value in a vector, and content writes its fields
// without naming a class.
void Wire::DeclareFields(engine::FieldList<Wire>& fields) {
  fields.Add("label", &Wire::label).Add("callback", &Wire::callback);
}

// These strings are the keys used in the tests' JSON, so renaming one means changing that content
// too.
void Switchboard::DeclareFields(engine::FieldList<Switchboard>& fields) {
  fields.Add("onFire", &Switchboard::onFire)
      .Add("onFlag", &Switchboard::onFlag)
      .Add("onCount", &Switchboard::onCount)
      .Add("onScale", &Switchboard::onScale)
      .Add("onText", &Switchboard::onText)
      .Add("onNothing", &Switchboard::onNothing)
      .Add("wires", &Switchboard::wires);
}

}  // namespace contenttest
