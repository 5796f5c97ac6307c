#pragma once
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace engine {
class Entity;
class Label;
}  // namespace engine

namespace swarmbreak {

class ItemChapterChest;
struct ChapterLevelData;

// The campaign screen's chest panel: the survival chests of one chapter at a
// time, moving on to the next chapter once all of them are claimed.
class ChapterChestPopup : public engine::Component {
 public:
  static constexpr std::string_view kRowTemplate = "UI/Home/ChestRow";
  static constexpr std::string_view STR_CHAPTER_TITLE = "Home/ChestChapter";
  static constexpr std::string_view STR_NO_CHESTS = "Home/NoChests";

  static void Fields(engine::FieldList<ChapterChestPopup>& f);

  void OnEnable() override;
  void OnDisable() override;

  engine::Entity* content = nullptr;  // parent of the rows
  engine::Label* tmpChapter = nullptr;
  const ChapterLevelData* chapterLevelData = nullptr;
  std::vector<ItemChapterChest*> items;

 private:
  void Rebuild();
  void Build();
  void DestroyRows();
};

}  // namespace swarmbreak
