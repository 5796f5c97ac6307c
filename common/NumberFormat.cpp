/*
 * Holds one process-wide format, built on first use and changed in place.
 */
#include "common/NumberFormat.h"

namespace swarmbreak {

NumberFormat& NumberFormat::Current() {
  static NumberFormat format;
  return format;
}

}  // namespace swarmbreak
