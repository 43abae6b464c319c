// One thing to look at, posed as the options ask.
#pragma once

#include <memory>
#include <string>

#include "Options.h"
#include "runtime/display/Clip.h"
#include "runtime/library/Library.h"

namespace tovra::art {

struct Subject {
  /// `name` may be markup; `with` and `frame` may be empty.
  Subject(rt::Library& library, const Options& options, const std::string& name, const std::string& with,
          const std::string& frame);

  void printTree() const;

  std::string caption;
  std::string markup;
  std::shared_ptr<rt::Clip> root;
  rt::Rect box;  ///< the part to draw
};

bool matches(const std::string& pattern, const std::string& name);
bool isTapArea(const rt::DisplayObject& object);
/// Calls `visit` for all that lies below `root`, parents first.
void forEachBelow(const rt::DisplayObject& root, const std::function<void(rt::DisplayObject&)>& visit);

}  // namespace tovra::art
