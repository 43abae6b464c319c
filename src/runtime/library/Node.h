// An element after expansion: loops run, variables replaced, and every <use> filled in.
#pragma once

#include <cstdint>

#include "runtime/library/Sources.h"

namespace rt::svg {

struct Node;

struct Attribute {
  std::string_view name;
  std::string value;
  /// The gradient, clip path, mask or pattern that the value points at.
  std::shared_ptr<const Node> definition;
};

/// Its names point into the source files.
struct Node {
  std::string_view tag = "g";  ///< empty for a run of text
  Element source;
  Matrix transform;
  std::vector<Attribute> attributes;
  std::vector<Node> children;
  std::string text;

  const Attribute* find(std::string_view name) const;
  bool has(std::string_view name) const { return find(name) != nullptr; }
  /// "" for an attribute that it lacks.
  std::string_view get(std::string_view name) const;
  /// Neither missing, empty nor "0".
  bool flag(std::string_view name) const;
  /// These throw AssetError for a malformed value.
  double number(std::string_view name, double otherwise = 0) const;
  Crop box(std::string_view name) const;

  void set(Attribute attribute);
  void erase(std::string_view name);
  /// Points `name` at a definition, under an id that follows from its content, so that equal art reads alike.
  void refer(std::string_view name, Node definition);
  /// Shows what it holds only inside `crop`.
  void cropTo(const Crop& crop);
  /// The text of all that it holds.
  std::string allText() const;
};

}  // namespace rt::svg
