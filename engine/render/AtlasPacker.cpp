/*
 * Sorts the rectangles by height, then offers each one to the open pages in turn and starts a new
 * page when none has room. Each page is a Skyline, which knows only the lower boundary of what has
 * been placed, with y growing downwards, so a gap covered by a later cell is lost. Placing a cell
 * finds the best spot along that outline and then pushes the outline down beneath the cell.
 * Results are written at the index of the input size, so sorting does not show in the output.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// The top outline of what is already placed on a page: runs of equal height.
struct SkylineRun {
  int x, y, width;
};

class Skyline {
 public:
  Skyline(int left, int top, int right, int bottom)
      : right_(right), bottom_(bottom), runs_{{left, top, right - left}} {}

  // Places a cell at the lowest spot (then the leftmost); false if none fits.
  bool Place(int width, int height, SDL_Point& at) {
    // Starting one past the page bottom lets the first spot that fits win. Runs go from left to
    // right and only a strictly smaller bottom replaces the best, so ties stay leftmost.
    int bestRun = -1, bestTop = 0, bestBottom = bottom_ + 1;
    for (size_t i = 0; i < runs_.size(); ++i) {
      int top = 0;
      if (!Fits(i, width, height, top)) continue;
      if (top + height < bestBottom) {
        bestRun = static_cast<int>(i);
        bestTop = top;
        bestBottom = top + height;
      }
    }
    if (bestRun < 0) return false;
    at = {runs_[bestRun].x, bestTop};
    Raise(bestRun, width, bestBottom);
    return true;
  }

  SDL_Point Extent() const { return extent_; }

 private:
  // Tries the cell with its left edge at the start of a run. It must clear every run it spans, so
  // top is their largest y: over runs 10 wide at y 2 and 50 wide at y 30, a cell 20 wide gets top
  // 30.
  bool Fits(size_t first, int width, int height, int& top) const {
    int x = runs_[first].x;
    if (x + width > right_) return false;
    top = 0;
    int covered = 0;
    for (size_t i = first; i < runs_.size() && covered < width; ++i) {
      top = std::max(top, runs_[i].y);
      covered += runs_[i].width;
    }
    return top + height <= bottom_;
  }

  // Rebuilds the outline with the span under the cell moved to newY. Runs outside the span are
  // kept, and those reaching over its edges are cut.
  void Raise(int first, int width, int newY) {
    int left = runs_[first].x, right = left + width;
    std::vector<SkylineRun> next;
    for (const SkylineRun& run : runs_) {
      int runRight = run.x + run.width;
      if (runRight <= left || run.x >= right) {
        next.push_back(run);
      } else if (run.x < left) {
        next.push_back({run.x, run.y, left - run.x});
      }
      if (run.x < right && runRight > right) next.push_back({right, run.y, runRight - right});
      // The runs join without gaps, so exactly one contains the left edge and the new run is added
      // once.
      if (run.x <= left && runRight > left) next.push_back({left, newY, width});
    }
    // A run wider than the cell adds its right remainder before the new run, so the list has to be
    // put back in order of x.
    std::sort(next.begin(), next.end(), [](const SkylineRun& a, const SkylineRun& b) { return a.x < b.x; });
    runs_.clear();
    for (const SkylineRun& run : next) {
      // Neighbours at the same height are merged, which lets later cells start only where the
      // height changes.
      if (!runs_.empty() && runs_.back().y == run.y) {
        runs_.back().width += run.width;
      } else {
        runs_.push_back(run);
      }
    }
    extent_.x = std::max(extent_.x, right);
    extent_.y = std::max(extent_.y, newY);
  }

  int right_, bottom_;
  std::vector<SkylineRun> runs_;
  SDL_Point extent_{0, 0};
};

}  // namespace

AtlasPacker::AtlasPacker(int pageWidth, int pageHeight, int padding)
    : pageWidth_(pageWidth), pageHeight_(pageHeight), padding_(padding) {}

AtlasLayout AtlasPacker::Pack(const std::vector<SDL_Point>& sizes) const {
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return sizes[a].y != sizes[b].y ? sizes[a].y > sizes[b].y : sizes[a].x > sizes[b].x;
  });

  // A cell is the rectangle plus the padding on its right and bottom; the page
  // starts one padding in, so space to the left and top is kept as well.
  AtlasLayout layout;
  layout.places.resize(sizes.size());
  std::vector<Skyline> pages;
  for (size_t index : order) {
    int cellWidth = sizes[index].x + padding_, cellHeight = sizes[index].y + padding_;
    AtlasPlace& place = layout.places[index];
    // Compares size plus twice the padding with the page: at padding 2 a page 1024 wide takes up
    // to 1020. What passes is sure to fit on an empty page, so the Place on a new page below
    // cannot fail.
    if (cellWidth + padding_ > pageWidth_ || cellHeight + padding_ > pageHeight_) continue;
    SDL_Point at{0, 0};
    size_t page = 0;
    while (page < pages.size() && !pages[page].Place(cellWidth, cellHeight, at)) ++page;
    if (page == pages.size()) {
      pages.emplace_back(padding_, padding_, pageWidth_, pageHeight_);
      pages.back().Place(cellWidth, cellHeight, at);
    }
    place.page = static_cast<int>(page);
    place.rect = {at.x, at.y, sizes[index].x, sizes[index].y};
  }
  for (const Skyline& page : pages) layout.pageExtents.push_back(page.Extent());
  return layout;
}

}  // namespace engine
