/*
 * Revision numbers come from one process-wide atomic counter, so none repeats.
 */
#include "runtime/display/Drawable.h"

#include <atomic>

namespace rt {

std::uint64_t Drawable::nextRevision() {
  static std::atomic<std::uint64_t> last = 0;
  return ++last;
}

}  // namespace rt
