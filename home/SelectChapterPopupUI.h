#pragma once
#include <string>
#include <vector>

#include "home/ChapterSlotData.h"
#include "shell/PopupUI.h"

namespace engine {
class Button;
class Label;
class ScrollList;
}  // namespace engine

namespace swarmbreak {

// The chapter picker: a snapping strip of the unlocked chapters' pictures
// with the title and description of the one under the snap point. Snapping
// to a chapter selects it at once; apply goes back to the campaign screen.
class SelectChapterPopupUI : public PopupUI {
 public:
  // Real time the strip is given to lay out before it jumps to the selection.
  static constexpr float kSettleMs = 300;
  // The child of a strip cell that shows the chapter's picture.
  static constexpr const char* kCellPicture = "Picture";
  static constexpr const char* kCellNumber = "Number";

  static void Fields(engine::FieldList<SelectChapterPopupUI>& f);

  void Awake() override;
  void Open() override;

  engine::ScrollList* scrollList = nullptr;
  engine::Label* tmpTitle = nullptr;
  engine::Label* tmpDes = nullptr;
  engine::Button* btnApply = nullptr;

 private:
  void Fill();
  engine::Routine Settle();
  void BindCell(engine::Entity& cell, int index) const;
  void OnSnapped(int index);
  void ShowChapter(int index);
  void Apply();

  std::vector<ChapterSlotData> slots_;
  bool filled_ = false;
  int selected_ = 0;
};

}  // namespace swarmbreak
