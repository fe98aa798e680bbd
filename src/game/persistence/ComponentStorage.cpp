/*
 * Keeps one table per type, mapping an object's id to a component pointer that the header's
 * templates cast back. The pointers are not owned, so an entry must be removed before its
 * component is destroyed.
 */
#include "game/persistence/ComponentStorage.h"

#include <unordered_map>

namespace game {
namespace {

using Table = std::unordered_map<int, engine::Component*>;

std::unordered_map<std::type_index, Table>& Tables() {
  static std::unordered_map<std::type_index, Table> tables;
  return tables;
}

Table* Find(std::type_index type) {
  auto& tables = Tables();
  auto it = tables.find(type);
  return it == tables.end() ? nullptr : &it->second;
}

}  // namespace

void ComponentStorage::AddErased(std::type_index type, int id, engine::Component* element) {
  Tables()[type].try_emplace(id, element);
}

engine::Component* ComponentStorage::GetErased(std::type_index type, int id) {
  Table* table = Find(type);
  if (!table) return nullptr;
  auto it = table->find(id);
  return it == table->end() ? nullptr : it->second;
}

void ComponentStorage::RemoveErased(std::type_index type, int id) {
  // The table stays when its last entry goes, so HasTable remains true.
  if (Table* table = Find(type)) table->erase(id);
}

bool ComponentStorage::HasTableErased(std::type_index type) { return Find(type) != nullptr; }

}  // namespace game
