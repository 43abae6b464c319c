// Native extensions: code that is packaged with the app, called by name, and answers with status events.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/core/Signal.h"

namespace rt {

using ExtensionValue = std::variant<std::monostate, bool, int, double, std::string>;
using ExtensionArguments = std::vector<ExtensionValue>;

/// One conversation with an extension. Destroying it releases the native side.
class ExtensionContext {
 public:
  virtual ~ExtensionContext() = default;

  /// Returns at once.
  virtual ExtensionValue call(std::string_view function, const ExtensionArguments& arguments) = 0;

  /// A code and a detail text; never sent from within a call.
  Signal<const std::string&, const std::string&> status;
};

/// The version in the descriptor of an installed extension; nothing if that cannot be read.
std::optional<std::string> extensionVersion(std::string_view id);

}  // namespace rt
