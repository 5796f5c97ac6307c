/*
 * Scans the enemy folder once, noting each file's monster id and resource path, and leaves
 * building the template to GetEnemyData. Files without an id or with a repeated one are logged and
 * left out of both the lookup and the ordered list.
 */
#include "progression/EnemyData.h"

#include <optional>
#include <string>

#include "common/StringConst.h"
#include "engine/core/Log.h"
#include "engine/templates/TemplateLibrary.h"

namespace swarmbreak {
namespace {

constexpr std::string_view kTemplatesFolder = "Resources/";

// The first component with an integer id decides; an id of another type, such as the string "7",
// is passed over.
std::optional<int> MonsterIdOf(const nlohmann::json& enemy) {
  auto components = enemy.find("components");
  if (components == enemy.end() || !components->is_array()) return std::nullopt;
  for (const auto& component : *components) {
    auto id = component.find("id");
    if (id != component.end() && id->is_number_integer()) return id->get<int>();
  }
  return std::nullopt;
}

}  // namespace

void EnemyData::Load(RecordSource& source) {
  // Enemies are templates, so their folder lies under the templates' root.
  const std::string folder = std::string(kTemplatesFolder) + std::string(StringConst::PATH_PREFAB_ENEMY);
  for (const RecordFile& file : source.Files(folder)) {
    const std::optional<int> id = MonsterIdOf(file.json);
    if (!id) {
      engine::Log::Error(file.file + ": components: no enemy component with an id");
      continue;
    }
    // The first file with an id keeps it.
    if (byId_.count(*id)) {
      engine::Log::Error(file.file + ": id: duplicate key " + std::to_string(*id));
      continue;
    }
    // Only the stem is kept, so a file named bat.json gives the enemy folder's path followed by
    // bat, without the Resources/ root.
    const std::string path =
        std::string(StringConst::PATH_PREFAB_ENEMY) + std::filesystem::path(file.file).stem().string();
    byId_[*id] = path;
    order_.push_back(path);
  }
}

const engine::Template* EnemyData::GetEnemyData(int id) const {
  auto it = byId_.find(id);
  return it == byId_.end() ? nullptr : engine::TemplateLibrary::Instance().Load(it->second);
}

}  // namespace swarmbreak
