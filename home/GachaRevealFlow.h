#pragma once

namespace swarmbreak {

// The pace of the gacha result screen, in real milliseconds: the chest opens,
// a card comes up for each result in turn, then the grid of all results fills
// cell by cell. Skip jumps from any card straight to the grid; once the grid
// has started, skip does nothing, and close comes only with the last cell.
class GachaRevealFlow {
 public:
  static constexpr float kOpenMs = 200;    // the chest opens before a card comes out
  static constexpr float kRiseMs = 1200;   // the card flies up (its spin ends within)
  static constexpr float kSpinMs = 800;    // the card turns to show its item
  static constexpr float kHoldMs = 3000;   // the card stays to be read
  static constexpr float kCellMs = 150;    // between two cells of the grid

  // Starts over for `results` results; with none, there is nothing to show
  // and close comes at once.
  void Start(int results);
  void Tick(float realMs);
  // True when the skip was taken.
  bool Skip();

  bool CanSkip() const { return card_ >= 0 && !grid_; }
  // The result on its card, or -1 while none is (the chest opens, or the grid shows).
  int CardShown() const { return grid_ ? -1 : card_; }
  // Time since the current card came out.
  float CardAgeMs() const { return cardAge_; }
  bool IsGrid() const { return grid_; }
  int CellsShown() const { return cells_; }
  bool IsEndReward() const { return end_; }

 private:
  void StartGrid();

  int results_ = 0;
  int nextCard_ = 0;
  int card_ = -1;
  float wait_ = 0;  // before the next card (or the next cell) comes
  float cardAge_ = 0;
  bool grid_ = false;
  int cells_ = 0;
  bool end_ = false;
};

}  // namespace swarmbreak
