/*
 * Turns content files into assets, templates and scene roots. Opening parses the text and picks
 * the kind from the top-level keys; ReadAsset or ReadScene then builds objects from the kept JSON.
 * Each read gathers problems in a ReadContext, resolves references once the objects exist, and
 * throws what was found at the end. ReadScene does in one go what SceneFileReader lets callers
 * spread out: ReadNextRoot until AllRead, then Finish.
 */
#include "engine/content/detail/ContentFile.h"

#include "engine/content/Asset.h"
#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/Template.h"
#include "engine/content/detail/ClassFields.h"
#include "engine/content/detail/JsonText.h"
#include "engine/content/detail/ObjectTree.h"
#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/Suggest.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The order decides when several keys are present: with "template" and "class" the file is a
// template, and ReadAsset then refuses "class" as unknown.
ContentKind KindOf(const Json& json, const std::string& shown) {
  if (json.contains("template")) return ContentKind::Template;
  if (json.contains("objects")) return ContentKind::Scene;
  if (json.contains("class")) return ContentKind::Asset;
  throw ContentError(shown, "",
                     "cannot tell what this file holds: expected \"class\" (an asset), \"template\" or "
                     "\"objects\" (a scene)");
}

// Reads the whole file into `context`, then throws whatever it found.
template <class F>
void ReadWhole(ReadContext& context, F&& read) {
  context.Attempt(read);
  // Done after the whole read, so a reference may name an object that comes later in the file.
  context.ResolveReferences();
  context.ThrowIfProblems();
}

}  // namespace

ContentFile OpenContentFile(const std::filesystem::path& file) {
  std::string shown = file.string();
  std::string text = ReadContentText(file, shown);
  return ParseContentFile(std::move(shown), text);
}

ContentFile ParseContentFile(std::string shown, std::string_view text) {
  Json json = ParseContentJson(text, shown);
  if (!json.is_object()) throw ContentError(shown, "", "expected an object at the top of the file");
  ContentKind kind = KindOf(json, shown);
  return {std::move(shown), std::move(json), kind};
}

std::unique_ptr<Asset> ReadAsset(const ContentFile& file, ResourceStore& store) {
  const Json& json = file.json;
  if (file.kind == ContentKind::Template) {
    ReadContext context(file.shown, store, true);
    std::unique_ptr<GameObject> root;
    ReadWhole(context, [&] {
      RefuseUnknownKeys(json, {"template"}, context);
      auto at = context.Enter("template");
      root = ReadObjectTree(json["template"], context);
    });
    // ReadWhole has thrown if the tree failed, so root is set here.
    return std::make_unique<Template>(std::move(root));
  }

  ReadContext context(file.shown, store, false);
  std::unique_ptr<Asset> asset;
  ReadWhole(context, [&] {
    RefuseUnknownKeys(json, {"class", "fields"}, context);
    const ClassInfo& type = ReadClassName(json, ClassRegistry::Of<Asset>(), context);
    asset = type.New<Asset>();
    // dynamic_cast to void* gives the address of the whole object, which ReadClassFields expects
    // for type; the Asset part may lie elsewhere in it.
    ReadClassFields(type, dynamic_cast<void*>(asset.get()), json, context);
  });
  return asset;
}

std::vector<std::unique_ptr<GameObject>> ReadScene(const ContentFile& file, ResourceStore& store) {
  SceneFileReader reader(file, store);
  while (!reader.AllRead()) reader.ReadNextRoot();
  return reader.Finish();
}

// A failure here leaves _rootCount at 0, so AllRead is true at once and Finish throws the kept
// problem.
SceneFileReader::SceneFileReader(const ContentFile& file, ResourceStore& store)
    : _file(file), _context(file.shown, store, true) {
  _context.Attempt([&] {
    RefuseUnknownKeys(_file.json, {"objects"}, _context);
    const Json& objects = _file.json["objects"];
    auto at = _context.Enter("objects");
    if (!objects.is_array()) _context.Fail("expected an array of root objects, got " + DescribeJson(objects));
    _rootCount = objects.size();
  });
}

void SceneFileReader::ReadNextRoot() {
  // Advanced before the attempt, so a root that fails is passed over, not read again, and a loop
  // on AllRead ends.
  const std::size_t i = _next++;
  _context.Attempt([&] {
    auto at = _context.Enter("objects");
    auto element = _context.Enter(i);
    _roots.push_back(ReadObjectTree(_file.json["objects"][i], _context));
  });
}

std::vector<std::unique_ptr<GameObject>> SceneFileReader::Finish() {
  _context.ResolveReferences();
  _context.ThrowIfProblems();
  return std::move(_roots);
}

}  // namespace engine
