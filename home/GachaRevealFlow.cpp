/*
 * Turns elapsed time into the current card and then a count of grid cells, carrying overshoot from
 * card to card and cell to cell so that long frames do not slow the pace.
 */
#include "home/GachaRevealFlow.h"

namespace swarmbreak {

void GachaRevealFlow::Start(int results) {
  *this = GachaRevealFlow{};
  results_ = results;
  wait_ = kOpenMs;
  if (results_ <= 0) StartGrid();
}

void GachaRevealFlow::Tick(float realMs) {
  if (end_) return;
  if (grid_) {
    wait_ -= realMs;
    while (wait_ <= 0 && cells_ < results_) {
      ++cells_;
      wait_ += kCellMs;
    }
    end_ = cells_ >= results_;
    return;
  }
  if (card_ >= 0) {
    cardAge_ += realMs;
    if (cardAge_ < kRiseMs + kHoldMs) return;
    // The card hands over: the next result, or the grid after the last.
    realMs = cardAge_ - (kRiseMs + kHoldMs);
    card_ = -1;
    if (nextCard_ >= results_) return StartGrid();
    wait_ = kOpenMs;
  }
  wait_ -= realMs;
  if (wait_ > 0) return;
  card_ = nextCard_++;
  // wait_ is zero or less here, and the overshoot becomes the card's age: a first tick of 250 ms
  // brings card 0 out at 50.
  cardAge_ = -wait_;
}

bool GachaRevealFlow::Skip() {
  if (!CanSkip()) return false;
  StartGrid();
  return true;
}

void GachaRevealFlow::StartGrid() {
  grid_ = true;
  card_ = -1;
  wait_ = kCellMs;
  end_ = results_ <= 0;
}

}  // namespace swarmbreak
