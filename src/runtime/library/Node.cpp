/*
 * Looks up, converts and rewrites the attributes of an expanded element. Reads go through find,
 * and number and box report a bad value as a fault of the source element. Writes go through set,
 * which keeps one entry per name. refer combines set with a hash of the content, and cropTo builds
 * on refer.
 */
#include "runtime/library/Node.h"

#include <algorithm>
#include <utility>

#include "runtime/core/Hash.h"
#include "runtime/core/Numbers.h"

namespace rt::svg {
namespace {

// The child count goes in ahead of the children, so that a nested child and a sibling hash
// differently. The source position stays out, so equal content from two places hashes the same.
void addContent(Hash& hash, const Node& node) {
  hash.add(node.tag).add(node.text).add(node.transform).add(node.children.size());
  for (const Attribute& attribute : node.attributes) hash.add(attribute.name).add(attribute.value);
  for (const Node& child : node.children) addContent(hash, child);
}

}  // namespace

// The pointer goes stale once set or erase changes the list.
const Attribute* Node::find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string_view Node::get(std::string_view name) const {
  const Attribute* attribute = find(name);
  return attribute ? std::string_view(attribute->value) : std::string_view();
}

bool Node::flag(std::string_view name) const {
  const std::string_view value = get(name);
  return !value.empty() && value != "0";
}

double Node::number(std::string_view name, double otherwise) const {
  const Attribute* attribute = find(name);
  return attribute ? source.blame([&] { return parseNumber(attribute->value); }) : otherwise;
}

Crop Node::box(std::string_view name) const {
  // A missing attribute reads as an empty list, so it fails the size test below.
  const auto n = source.blame([&] { return parseNumbers(get(name)); });
  if (n.size() < 4 || n.size() > 5 || n[2] <= 0 || n[3] <= 0) {
    source.fail(std::string(name) + " must be \"x y width height\"");
  }
  return {{n[0], n[1], n[2], n[3]}, n.size() == 5 ? n[4] : 0};
}

void Node::set(Attribute attribute) {
  erase(attribute.name);
  attributes.push_back(std::move(attribute));
}

void Node::erase(std::string_view name) {
  std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
}

void Node::refer(std::string_view name, Node definition) {
  Hash hash;
  // The hash is taken before the id goes in, since the id is made from it.
  addContent(hash, definition);
  const std::string id = 'd' + std::to_string(hash.value());
  definition.set({"id", id});
  set({name, name == "href" ? '#' + id : "url(#" + id + ')', std::make_shared<Node>(std::move(definition))});
}

void Node::cropTo(const Crop& crop) {
  const Node outline{.tag = "rect",
                     .source = source,
                     .attributes = {{"x", toText(crop.box.x)},
                                    {"y", toText(crop.box.y)},
                                    {"width", toText(crop.box.width)},
                                    {"height", toText(crop.box.height)},
                                    {"rx", toText(crop.radius)}}};
  // The transform moves to the group, so the crop is read in the node's own coordinates: under a
  // shift of (100, 50), a box "0 0 20 10" shows x 100 to 120 and y 50 to 60.
  Node group{.source = source, .transform = std::exchange(transform, {})};
  group.refer("clip-path", {.tag = "clipPath", .source = source, .children = {outline}});
  group.children.push_back(std::move(*this));
  *this = std::move(group);
}

std::string Node::allText() const {
  std::string all = text;
  for (const Node& child : children) all += child.allText();
  return all;
}

}  // namespace rt::svg
