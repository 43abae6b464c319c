/*
 * Looks up an installed extension's version in its XML descriptor; a descriptor that does not load
 * or has no versionNumber element gives nothing, while an empty element gives an empty string.
 */
#include "runtime/device/Extension.h"

#include <pugixml.hpp>

#include "runtime/App.h"
#include "runtime/storage/Storage.h"

namespace rt {

std::optional<std::string> extensionVersion(std::string_view id) {
  const std::string name = "extensions/" + std::string(id) + "/META-INF/extension.xml";
  pugi::xml_document descriptor;
  if (!descriptor.load_file(app().storage().installPath(name).c_str())) return std::nullopt;
  const pugi::xml_node version = descriptor.select_node("//versionNumber").node();
  if (!version) return std::nullopt;
  return version.text().get();
}

}  // namespace rt
