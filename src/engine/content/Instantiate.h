#pragma once

namespace engine {

class GameObject;
class Scene;
class Template;
class Transform;

struct InstantiateOptions {
  /// Name the copy exactly like the source, without " (Clone)".
  bool keepName = false;
};

/// Copies an object tree (a template's or a live one) with every authored
/// field of its components, as a new root of `scene` or a new child of
/// `parent` (keeping the source's local placement). References that point
/// inside the source tree point into the copy; others stay as they are. The
/// copy's components wake together once the whole copy exists. Throws
/// std::logic_error, before creating anything, when a component's class is
/// not registered for content.
GameObject& Instantiate(const GameObject& source, Scene& scene, const InstantiateOptions& options = {});
GameObject& Instantiate(const GameObject& source, Transform& parent, const InstantiateOptions& options = {});
GameObject& Instantiate(const Template& source, Scene& scene, const InstantiateOptions& options = {});
GameObject& Instantiate(const Template& source, Transform& parent, const InstantiateOptions& options = {});

}  // namespace engine
