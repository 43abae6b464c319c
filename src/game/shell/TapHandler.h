// The function that a tap calls.
#pragma once

#include <concepts>
#include <functional>

#include "runtime/display/Pointer.h"

namespace tovra {

/// A `std::function<void(const rt::PointerEvent&)>` that can also be made from a lambda without arguments.
class TapHandler : public std::function<void(const rt::PointerEvent&)> {
 public:
  using function::function;
  TapHandler(function handler) : function(std::move(handler)) {}

  template <std::invocable Action>
  TapHandler(Action action) : function([action](const rt::PointerEvent&) mutable { action(); }) {}
};

}  // namespace tovra
