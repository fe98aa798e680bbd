/*
 * Registers the level data base class and the root of the level additions, which concrete levels
 * and additions such as Fog name as their parent.
 */
#include "game/levels/LevelDataBase.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentError.h"

namespace game {

SE_CLASS(LevelDataBase, engine::Asset);
SE_ROOT_CLASS(ILevelExtensionData);

// Even a pure virtual destructor needs a body, because derived destructors call it.
LevelDataBase::~LevelDataBase() = default;

void LevelDataBase::AdditionData::DeclareFields(engine::FieldList<AdditionData>& fields) {
  fields.Add("ExtensionData", &AdditionData::ExtensionData);
}

void LevelDataBase::DeclareFields(engine::FieldList<LevelDataBase>& fields) {
  fields.Add("AdditionsData", &LevelDataBase::_additionsData);
}

std::vector<engine::ContentProblem> LevelDataBase::BuildProblems(engine::ResourceStore&) const { return {}; }

}  // namespace game
