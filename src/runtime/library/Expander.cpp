/*
 * Builds nodes from a named element by recursion, with variables, loops and conditions worked out
 * on the way. A <use> becomes a group around the expansion of what it names, and may then be
 * merged with it. Other references to an id are expanded too and attached to the attribute that
 * makes them. Elements, uses and definitions pass through the same build method, so its two
 * counters cover references as well as plain nesting. Variables must be entered before an element
 * is built, because its attributes are substituted while they are read.
 */
#include "runtime/library/Expander.h"

#include <algorithm>
#include <cmath>

#include "runtime/display/Clip.h"

namespace rt::svg {
namespace {

// Nesting through references counts too, so a drawing that uses itself fails at level 121 instead
// of recursing for ever.
constexpr int kDeepest = 120;
// Counted over one whole expansion, since loops and references can multiply a short file.
constexpr int kMostNodes = 200000;

bool isOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

bool hasAnyOf(const Node& node, std::initializer_list<std::string_view> names) {
  return std::ranges::any_of(names, [&](std::string_view name) { return node.has(name); });
}

/// These draw nothing where they stand.
bool isDefinition(std::string_view tag) {
  // readContent passes over these, so below another element they enter the tree only through a
  // reference.
  return isOneOf(tag, {"defs", "linearGradient", "radialGradient", "clipPath", "mask", "pattern", "marker",
                       "title", "desc"});
}

bool isDrawing(std::string_view tag) {
  return isOneOf(tag, {"g", "path", "use", "rect", "circle", "ellipse", "stop", "line", "polyline", "polygon",
                       "text", "tspan"});
}

Matrix parseAt(std::string_view text) {
  const std::vector<double> n = parseNumbers(text);
  if (n.size() > 4) throw SyntaxError("at must be \"x y [scale [degrees]]\"");
  const auto at = [&](size_t i, double otherwise) { return i < n.size() ? n[i] : otherwise; };
  // Points are scaled, then turned, then moved. A negative scale mirrors sideways only: "10 20 -2"
  // scales by -2 across and 2 down.
  return translation(at(0, 0), at(1, 0)) * rotation(at(3, 0)) * scaling(at(2, 1), std::abs(at(2, 1)));
}

/// Makes a <use> and the clip that it points at one object, not two nested ones.
void mergeInstance(Node& use) {
  // An `if` on the target may have left nothing, and a `for` may have made several; neither can be
  // merged.
  if (use.children.size() != 1) return;
  Node& target = use.children.front();
  // Such a target is a child in its own right and needs a placement inside the group.
  if (hasAnyOf(target, {"name", "area", "field", "keys", "show"})) return;
  const bool ofClip = target.has("clip");
  // A target that is no clip is merged if it has frames or a class and the <use> has a name, clip
  // or class.
  if (!ofClip && !(hasAnyOf(target, {"frames", "as"}) && hasAnyOf(use, {"name", "clip", "as"}))) return;
  // The <use> keeps its own clip name, which would lose the target's. If a class is registered
  // under the target's name, it is kept in `as`; done before the loop, this also wins over an `as`
  // on the target.
  if (ofClip && use.has("clip") && !use.has("as")) {
    const auto classes = registeredClipClasses();
    const std::string base(target.get("clip"));
    if (std::ranges::find(classes, base) != classes.end()) use.set({"as", base});
  }
  for (const std::string_view name :
       {"clip", "as", "frames", "labels", "actions", "hidden", "inert", "crop"}) {
    // What the <use> says itself wins. The target loses the attribute either way, or it would
    // still count as a child inside the merged one.
    if (const Attribute* attribute = target.find(name); attribute && !use.has(name)) use.set(*attribute);
    target.erase(name);
  }
}

class Expander {
 public:
  explicit Expander(const Sources& sources) : sources_(sources) {}

  void add(const Offer& offer, Node& parent) {
    // Without a path the element's own `for` and `if` are followed. Otherwise the turns that lead
    // to the offer are entered in order, to set the variables that it is written under, and it is
    // built once.
    if (offer.path.empty()) return addEachTurn(offer.element, parent);
    const Variables::Scope scope(variables_);
    for (const Offer::Turn& turn : offer.path) {
      const Element element{offer.element.file, turn.xml};
      variables_.set(turn.bindings);
      element.blame([&] { element.enter(variables_); });
    }
    offer.element.blame([&] { parent.children.push_back(build(offer.element)); });
  }

 private:
  void addEachTurn(const Element& element, Node& parent) {
    element.blame([&] {
      const pugi::xml_attribute loop = element.xml.attribute("for");
      if (!loop) return addTurn(element, {}, parent);
      for (const Bindings& turn : variables_.turns(loop.value())) addTurn(element, turn, parent);
    });
  }

  void addTurn(const Element& element, const Bindings& turn, Node& parent) {
    const Variables::Scope scope(variables_);
    variables_.set(turn);
    // Entering comes first: it readies the variables for build, and a false result leaves the
    // element out.
    if (element.enter(variables_)) parent.children.push_back(build(element));
  }

  Node build(const Element& element) {
    if (++depth_ > kDeepest) element.fail("this drawing uses itself");
    if (++count_ > kMostNodes) element.fail("too many elements");
    Node node{.tag = element.xml.name(), .source = element};
    if (!isDrawing(node.tag) && !isDefinition(node.tag)) {
      element.fail('<' + std::string(node.tag) + "> is not supported");
    }
    readAttributes(node);
    if (node.tag == "use") {
      fillUse(node);
    } else {
      readContent(node);
    }
    --depth_;
    return node;
  }

  void readAttributes(Node& node) {
    for (const pugi::xml_attribute attribute : node.source.xml.attributes()) {
      std::string_view name = attribute.name();
      if (isOneOf(name, {"for", "with", "vars", "if", "id"})) continue;
      if (name == "xlink:href") name = "href";
      if (name == "style") {
        // Passed on unsubstituted: the rules are split first, so a ';' or ':' within a variable's
        // value cannot break them.
        readStyle(node, attribute.value());
      } else {
        readAttribute(node, name, variables_.substitute(attribute.value()));
      }
    }
  }

  void readStyle(Node& node, std::string_view style) {
    for (const std::string_view rule : split(style, ";")) {
      const auto sides = split(rule, ":");
      if (sides.size() != 2) throw SyntaxError("malformed style");
      readAttribute(node, sides[0], variables_.substitute(sides[1]));
    }
  }

  void readAttribute(Node& node, std::string_view name, std::string value) {
    constexpr std::string_view kUrl = "url(#";
    if (name == "at") {
      // `at` goes on the left and `transform` on the right, so the result is at * transform in
      // whichever order they are written.
      node.transform = parseAt(value) * node.transform;
    } else if (name == "transform") {
      node.transform = node.transform * parseTransform(value);
    } else if (name == "mix-blend-mode") {  // It counts only as a style.
      node.set({"style", "mix-blend-mode:" + value});
    } else if (value.starts_with(kUrl)) {
      // For "url(#sky)" the prefix is 5 long and ')' is at 8, which leaves the 3 characters "sky".
      node.refer(name, definition(node, value.substr(kUrl.size(), value.find(')') - kUrl.size())));
    } else if (name == "href" && node.tag != "use" && value.starts_with('#')) {
      node.refer(name, definition(node, value.substr(1)));
    } else if (!value.empty()) {
      // An attribute whose value comes out empty is left unset, so has() is false for it.
      node.set({name, std::move(value)});
    }
  }

  void readContent(Node& node) {
    const bool holdsText = node.tag == "text" || node.tag == "tspan";
    for (const pugi::xml_node child : node.source.xml.children()) {
      if (child.type() == pugi::node_element) {
        if (!isDefinition(child.name())) addEachTurn({node.source.file, child}, node);
      } else if (holdsText) {
        // Text becomes a node with an empty tag, by which measuring tells it from a <tspan>.
        node.children.push_back(
            {.tag = "", .source = node.source, .text = variables_.substitute(child.value())});
      }
    }
  }

  void fillUse(Node& use) {
    const std::string_view href = use.get("href");
    if (!href.starts_with('#')) throw SyntaxError("<use> needs href=\"#name\"");
    const Offer& offer = lookUp(use, href.substr(1));
    use.tag = "g";
    // x and y act inside the transform of the <use>, as SVG has it.
    use.transform = use.transform * translation(use.number("x"), use.number("y"));
    for (const std::string_view name : {"href", "x", "y"}) use.erase(name);
    add(offer, use);
    if (offer.kind == Offer::Kind::Picture) {
      Node& picture = use.children.back();
      const Crop box = picture.box("box");
      // Moves the picture's box to the origin: with a box at 10, 20 the shift is -10, -20. The
      // `picture` attribute makes the compiler turn the frame into a still.
      Node framed{.source = use.source, .transform = translation(-box.box.x, -box.box.y)};
      framed.children.push_back(std::move(picture));
      framed.cropTo(box);
      framed.set({"picture", "used"});
      picture = std::move(framed);
      // A picture that is itself a <use> and gives no box takes the size of the one it uses, now
      // from 0, 0.
      if (use.has("picture") && !use.has("box")) {
        use.set({"box", "0 0 " + std::to_string(box.box.width) + ' ' + std::to_string(box.box.height)});
      }
    } else {
      mergeInstance(use);
    }
  }

  Node definition(const Node& user, std::string_view name) {
    Node holder;
    add(lookUp(user, name), holder);
    if (holder.children.empty()) throw SyntaxError('#' + std::string(name) + " is left out by its if");
    // If a `for` made several nodes, the first is the definition.
    return std::move(holder.children.front());
  }

  const Offer& lookUp(const Node& user, std::string_view name) const {
    // The user's file goes along, so that ids private to that file can be found.
    const Offer* offer = sources_.find(name, user.source.file);
    if (!offer) throw SyntaxError("nothing is named #" + std::string(name));
    return *offer;
  }

  const Sources& sources_;
  Variables variables_;
  int depth_ = 0;
  int count_ = 0;
};

}  // namespace

Node expand(const Sources& sources, const Offer& offer) {
  Node holder{.source = offer.element};
  Expander(sources).add(offer, holder);
  return holder;
}

}  // namespace rt::svg
