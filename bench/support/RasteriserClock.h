#pragma once

namespace bench {

// The time spent inside SDL's drawing calls made by the program (geometry,
// copies, fills, clears, texture uploads, flushes and presents): the
// rasteriser's share of a frame, apart from our own building of the draw.
// The calls are caught on their way from the program to SDL, so SDL's calls
// to itself are never counted twice.
class RasteriserClock {
 public:
  // Seconds inside SDL's drawing so far.
  static double Seconds();
};

}  // namespace bench
