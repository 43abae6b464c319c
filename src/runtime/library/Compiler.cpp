/*
 * Compiles an expanded node tree into a Layout, or into one piece of art for a picture. A first
 * pass rewrites the tree in place, so that the builder meets just plain art and children. The
 * builder then walks in document order and gathers plain art into a run, and runs into a layer. A
 * child closes both before it is placed, which keeps the painting order. A child clip gets a
 * builder of its own, started with the style inherited down to it. Nodes are moved out on the way,
 * so a tree can be built once.
 */
#include "runtime/library/Compiler.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "runtime/core/Numbers.h"
#include "runtime/library/Art.h"
#include "runtime/library/Measure.h"
#include "runtime/library/Still.h"
#include "runtime/library/Style.h"
#include "runtime/library/Timeline.h"
#include "runtime/library/Writer.h"

namespace rt::svg {
namespace {

bool isNamed(const Node& node) { return node.has("name") || node.has("area") || node.has("field"); }

// Any of these gives an element a Placement of its own. `crop`, `inert` and `hidden` are missing
// here because normalise settles them for other elements.
bool isChild(const Node& node) {
  return std::ranges::any_of(node.attributes, [](const Attribute& attribute) {
    const std::string_view name = attribute.name;
    return name == "name" || name == "area" || name == "field" || name == "as" || name == "clip" ||
           name == "keys" || name == "show" || name == "frames";
  });
}

// Looks below the node, not at the node itself, so a clip passed to addContent is judged by its
// content.
bool holdsChild(const Node& node) {
  return std::ranges::any_of(node.children,
                             [](const Node& inner) { return isChild(inner) || holdsChild(inner); });
}

/// Whether it holds children that count on belonging to the clip around it.
bool holdsDependants(const Node& node) {
  // An inner child without a name, keys or show ends the search on its branch: what lies deeper
  // belongs to that child's layout.
  return std::ranges::any_of(node.children, [](const Node& inner) {
    return isNamed(inner) || inner.has("keys") || inner.has("show") ||
           (!isChild(inner) && holdsDependants(inner));
  });
}

/// Settles what `picture`, `hidden`, `crop` and `inert` mean on elements that are no children.
void normalise(Node& node) {
  // A hidden child stays, since its Placement carries the flag; hidden plain art can be dropped
  // for good.
  std::erase_if(node.children, [](const Node& inner) { return inner.flag("hidden") && !isChild(inner); });
  for (Node& inner : node.children) {
    if (inner.has("picture") && !isChild(inner)) makeStill(inner);
    // Inner groups go first: one that gets `frames` here is a child by the time holdsChild looks
    // at the group around it.
    normalise(inner);
    if (isChild(inner) || !(inner.has("crop") || inner.flag("inert"))) continue;
    if (holdsDependants(inner))
      inner.source.fail("crop and inert need a name on a group that holds children");
    if (inner.flag("inert") || holdsChild(inner)) {
      // With `frames` the group counts as a child, so the builder gives it a Layout that can hold
      // the crop and the inert flag.
      inner.set({"frames", "1"});
    } else {
      makeStill(inner);
    }
  }
}

std::uint32_t parseColor(std::string_view text) {
  if (text == "white") return 0xFFFFFF;
  if (text == "black") return 0;
  std::string digits;
  // Four characters mean the short form, whose digits are doubled: #1af becomes 11aaff. Other
  // lengths are copied as they are and checked below.
  for (const char digit : text.substr(1)) digits.append(text.size() == 4 ? 2 : 1, digit);
  std::uint32_t rgb = 0;
  const char* end = digits.data() + digits.size();
  if (text[0] != '#' || digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) {
    throw SyntaxError("a field's fill must be #RGB or #RRGGBB");
  }
  return rgb;
}

TextFormat::Align parseAlign(std::string_view text) {
  if (text.empty() || text == "left") return TextFormat::Align::Left;
  if (text == "center") return TextFormat::Align::Center;
  if (text == "right") return TextFormat::Align::Right;
  throw SyntaxError("align must be left, center or right");
}

FieldLayout readField(const Node& node, const Node& style) {
  if (node.tag != "text" || !node.has("width") || !node.has("height")) {
    node.source.fail("a field is a <text> with a width and a height");
  }
  FieldLayout field{.width = node.number("width"),
                    .height = node.number("height"),
                    .wordWrap = node.flag("wrap"),
                    .editable = node.flag("editable"),
                    .maxChars = toInt(node.number("maxchars"))};
  const std::string text = node.allText();
  // The newline is added only once there is text, so empty lines before the first text leave none
  // behind.
  for (const std::string_view line : split(text, "\n"))
    (field.text += field.text.empty() ? "" : "\n") += line;
  TextFormat& format = field.format;
  // `style` already includes the field's own attributes, so these four fall back on the groups
  // around it. Leading and align are read from the element alone.
  format.size = toInt(std::round(style.number("font-size", format.size)));
  format.letterSpacing = style.number("letter-spacing");
  format.leading = node.number("leading");
  if (style.has("font-family")) format.font = style.get("font-family");
  // The two parsers throw a SyntaxError that knows no element, so they run under the blame of this
  // one.
  node.source.blame([&] {
    if (style.has("fill")) format.color = parseColor(style.get("fill"));
    format.align = parseAlign(node.get("align"));
  });
  return field;
}

// Copies the group's source, transform and attributes but none of its children, so one group can
// be repeated around several pieces of art.
Node wrapped(Node content, const Node& group) {
  Node outer{.source = group.source, .transform = group.transform, .attributes = group.attributes};
  outer.children.push_back(std::move(content));
  return outer;
}

/// Builds one layout, gathering the fixed art between its children into layers.
class LayoutBuilder {
 public:
  /// `style` is a group with the presentation attributes that the layout inherits.
  explicit LayoutBuilder(Node style) : style_(std::move(style)) {}

  std::shared_ptr<const Layout> build(Node& clip) {
    layout_->name = clip.get("clip");
    layout_->className = clip.get("as");
    layout_->source = clip.source.where();
    layout_->inert = clip.flag("inert");
    if (clip.has("crop")) layout_->crop = clip.box("crop");
    readTimeline(clip, *layout_);
    if (clip.has("area")) {
      // The shape is measured within the inherited style, because a stroke widens its bounds. This
      // consumes the clip, so everything else must have been read from it before.
      const Rect bounds = measure(wrapped(std::move(clip), style_)).bounds;
      layout_->children.push_back({.content = std::make_shared<const Area>(bounds)});
    } else {
      addContent(clip);
      // The run must be closed first: endLayer sees just what endRun has put into the layer.
      endRun();
      endLayer();
    }
    return layout_;
  }

 private:
  void addContent(Node& node) {
    // Without a child inside, the whole subtree is art and is moved as one piece.
    if (!holdsChild(node)) return run_.children.push_back(std::move(node));
    // The run so far belongs to the groups open now, so it is closed before this group joins them,
    // and again before the group leaves.
    endRun();
    groups_.push_back(&node);
    for (Node& inner : node.children) {
      if (isChild(inner)) {
        addChild(inner);
      } else {
        addContent(inner);
      }
    }
    endRun();
    groups_.pop_back();
  }

  /// Moves the art that was met in the innermost open group into the layer, within copies of the open groups.
  void endRun() {
    if (run_.children.empty()) return;
    Node art = std::exchange(run_, {});
    // Wraps from the innermost group outwards: with A open and B inside it, the result is
    // A(B(art)).
    for (auto group = groups_.rbegin(); group != groups_.rend(); ++group)
      art = wrapped(std::move(art), **group);
    layer_.children.push_back(std::move(art));
  }

  void endLayer() {
    if (layer_.children.empty()) return;
    const Node art = wrapped(std::exchange(layer_, {}), style_);
    // `reach` becomes the document's view box and is cut to the crop; `bounds` stays whole.
    auto [bounds, reach] = measure(art);
    // A view may show a small part of an enlarged place; the rest is not worth its pixels.
    if (layout_->crop) reach = reach.intersected(layout_->crop->box);
    if (reach.width <= 0 || reach.height <= 0) return;
    layout_->children.push_back(
        {.content = std::make_shared<const Art>(writeDocument(art, reach), bounds, reach)});
  }

  void addChild(Node& node) {
    endRun();
    endLayer();
    // The placement takes over the transform and opacity, which are then removed from the node;
    // left there, they would be applied again inside the child's layout.
    Placement placement = place(node);
    node.transform = {};
    node.erase("opacity");
    Node style = style_;
    style.source = node.source;
    // Outermost first, so that the value of an inner group replaces that of an outer one.
    for (const Node* group : groups_) inherit(style, *group);
    if (node.has("field")) {
      // A clip keeps its own attributes on its node, where build finds them. A field gives up its
      // node, so they are folded in here.
      inherit(style, node);
      placement.matrix = placement.matrix * translation(node.number("x"), node.number("y"));
      placement.content = readField(node, style);
    } else {
      placement.content = LayoutBuilder(std::move(style)).build(node);
    }
    layout_->children.push_back(std::move(placement));
  }

  Placement place(const Node& node) const {
    Matrix groups;
    double opacity = 1;
    for (const Node* group : groups_) {
      // The groups stay in the parent's layout as wrappers around art only, so a child must take
      // their effect along: opacity 0.5 within 0.5 gives 0.25.
      groups = groups * group->transform;
      opacity *= group->number("opacity", 1);
    }
    Placement placement{.name = std::string(node.get(node.has("field")  ? "field"
                                                     : node.has("area") ? "area"
                                                                        : "name")),
                        .matrix = groups * node.transform,
                        .alpha = opacity * node.number("opacity", 1),
                        .hidden = node.flag("hidden"),
                        .inert = node.flag("inert"),
                        .shown = readShown(node),
                        .tracks = readTracks(node)};
    if (node.has("crop")) placement.crop = node.box("crop");
    // Tracks are written for the element alone, so the groups' share is worked into them too;
    // under a group of opacity 0.5, alpha keys are halved.
    transformTracks(placement.tracks, groups);
    for (Track& track : placement.tracks) {
      for (Track::Key& key : track.keys) key.value *= track.property == Track::Property::Alpha ? opacity : 1;
    }
    return placement;
  }

  static void inherit(Node& style, const Node& group) {
    for (const Attribute& attribute : group.attributes) {
      if (Style::isInherited(attribute.name)) style.set(attribute);
    }
  }

  std::shared_ptr<Layout> layout_ = std::make_shared<Layout>();
  Node style_;
  // Pointers into the tree being built; addContent pops its group before it returns.
  std::vector<const Node*> groups_;  ///< the open groups, outermost first
  // `run_` is art of the innermost open group not yet wrapped, `layer_` the wrapped runs since the
  // last child.
  Node run_, layer_;
};

}  // namespace

std::shared_ptr<const Layout> compileClip(Node clip) {
  normalise(clip);
  return LayoutBuilder({}).build(clip);
}

std::shared_ptr<const Drawable> compilePicture(Node node, const Rect& box) {
  makeStill(node);
  measure(node);  // Only to report malformed geometry, as for a clip.
  return std::make_shared<const Art>(writeDocument(node, box), box, box);
}

}  // namespace rt::svg
