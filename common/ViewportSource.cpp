/*
 * Keeps the current source in one file-local pointer, which is borrowed and not owned.
 */
#include "common/ViewportSource.h"

namespace swarmbreak {
namespace {
const ViewportSource* g_current = nullptr;
}

const ViewportSource* ViewportSource::Current() { return g_current; }
// A source must be replaced or cleared with null before it is destroyed.
void ViewportSource::SetCurrent(const ViewportSource* source) { g_current = source; }

}  // namespace swarmbreak
