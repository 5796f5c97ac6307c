#include "progression/EnemyData.h"

#include <optional>
#include <string>

#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "engine/templates/TemplateLibrary.h"

namespace swarmbreak {
namespace {

std::optional<int> MonsterIdOf(const engine::Template& enemy) {
  for (const auto& component : enemy.root().components) {
    auto id = component.fields.find("id");
    if (id != component.fields.end() && id->is_number_integer()) return id->get<int>();
  }
  return std::nullopt;
}

}  // namespace

void EnemyData::Load(RecordSource& source) {
  for (const RecordFile& file : source.Files(StringConst::PATH_PREFAB_ENEMY)) {
    engine::BindContext ctx(file.file, nullptr);
    auto enemy = engine::Template::Parse(file.file, file.json, ctx, engine::TemplateLibrary::Instance());
    for (const auto& error : ctx.errors()) engine::Log::Error(error);
    if (!enemy) continue;
    const std::optional<int> id = MonsterIdOf(*enemy);
    if (!id) {
      engine::Log::Error(file.file + ": components: no enemy component with an id");
      continue;
    }
    if (byId_.count(*id)) {
      engine::Log::Error(file.file + ": id: duplicate key " + std::to_string(*id));
      continue;
    }
    byId_[*id] = enemy.get();
    order_.push_back(enemy.get());
    templates_.push_back(std::move(enemy));
  }
}

const engine::Template* EnemyData::GetEnemyData(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : it->second;
}

}  // namespace swarmbreak
