/*
 * Writes a tree of nodes into one string of SVG, walking it depth first. element carries the
 * inherited Style and any opacity still to be applied down the tree, while attributes notes each
 * definition that a node refers to. document writes those definitions after the picture. The nodes
 * must stay alive until it returns, as the list of definitions holds bare pointers.
 */
#include "runtime/library/Writer.h"

#include <algorithm>
#include <charconv>
#include <set>

#include "runtime/library/Style.h"

namespace rt::svg {
namespace {

/// Ours, or written apart from the others.
bool isLeftOut(std::string_view name) {
  static const std::set<std::string_view> kNames{"clip",   "picture", "box",    "name",    "area", "field",
                                                 "as",     "frames",  "labels", "actions", "show", "keys",
                                                 "hidden", "inert",   "crop",   "opacity"};
  // A prefix other than xml would need a namespace declaration, and the root element declares
  // none.
  return kNames.contains(name) || (name.find(':') != std::string_view::npos && name != "xml:space");
}

// Joins the values with spaces. Adding 0.0 keeps a negative zero from being written as -0.
std::string numbers(std::initializer_list<double> values) {
  constexpr int kDigits = 8;
  std::string text;
  for (const double value : values) {
    char digits[32];
    if (!text.empty()) text += ' ';
    text.append(
        digits,
        std::to_chars(digits, std::end(digits), value + 0.0, std::chars_format::general, kDigits).ptr);
  }
  return text;
}

class Writer {
 public:
  std::string document(const Node& node, const Rect& box) {
    out_ =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" font-family=\"Klee One, MotoyaLMaru\" font-weight=\"600\"";
    // The root states the defaults of Style, because element starts from a default Style and
    // judges fills and strokes by it.
    attribute("font-size", numbers({Style().fontSize}));
    attribute("fill", Style().fill);
    attribute("viewBox", numbers({box.x, box.y, box.width, box.height}));
    out_ += '>';
    element(node, {}, 1);
    out_ += "<defs>";
    // A definition may add more of them.
    for (size_t i = 0; i < definitions_.size(); ++i) element(*definitions_[i], {}, 1);
    out_ += "</defs></svg>\n";
    out_.shrink_to_fit();
    return std::move(out_);
  }

 private:
  /// The rasteriser spends a whole scratch surface on each `opacity`. So opacity is handed down to an only
  /// child, and becomes that of the paint wherever that looks the same.
  void element(const Node& node, const Style& outer, double opacity) {
    if (node.tag.empty()) return escaped(node.text);
    const Style style = outer.inside(node);
    // An opacity handed down multiplies with the node's own: 0.5 in 0.5 gives 0.25.
    opacity *= std::clamp(node.number("opacity", 1), 0.0, 1.0);
    const bool isGroup = node.tag == "g";
    const bool handsDown = isGroup && node.children.size() == 1;
    std::string_view opacityName = "opacity";
    // Only a shape that either fills or strokes qualifies. With both, the fill would show through
    // the stroke where they overlap.
    if (opacity < 1 && !isGroup && node.children.size() <= 1 && style.fills() != style.strokes()) {
      opacityName = style.fills() ? "fill-opacity" : "stroke-opacity";
      // The product takes the place of the node's own attribute, which attributes leaves out:
      // opacity 0.5 with fill-opacity 0.4 is written as fill-opacity 0.2.
      opacity *= style.fills() ? style.fillOpacity : style.strokeOpacity;
    }

    const size_t start = out_.size();
    (out_ += '<') += node.tag;
    attributes(node, opacityName);
    if (opacity < 1 && !handsDown) attribute(opacityName, numbers({opacity}));
    // Two characters are just "<g", so the group has no attributes. Its tags are dropped, while
    // its children are still written.
    const bool needless = isGroup && out_.size() == start + 2;
    if (needless) {
      out_.resize(start);
    } else {
      out_ += node.children.empty() ? "/>" : ">";
    }
    for (const Node& child : node.children) element(child, style, handsDown ? opacity : 1);
    if (!needless && !node.children.empty()) ((out_ += "</") += node.tag) += '>';
  }

  void attributes(const Node& node, std::string_view except) {
    for (const auto& [name, value, definition] : node.attributes) {
      if (name == except || isLeftOut(name)) continue;
      attribute(name, value);
      // Many nodes may share a definition; the set of ids lets it into the list once.
      if (definition && ids_.insert(definition->get("id")).second) definitions_.push_back(definition.get());
    }
    if (const Matrix& m = node.transform; m != Matrix{}) {
      attribute("transform", "matrix(" + numbers({m.a, m.b, m.c, m.d, m.tx, m.ty}) + ')');
    }
  }

  void attribute(std::string_view name, std::string_view value) {
    ((out_ += ' ') += name) += "=\"";
    escaped(value);
    out_ += '"';
  }

  void escaped(std::string_view text) {
    for (const char c : text) {
      if (c == '<' || c == '>' || c == '&' || c == '"') {
        // Adding a char to nothing but to_string gives its code, so "<" becomes "&#60;". Quotes
        // are included because attribute values pass through here too.
        out_ += "&#" + std::to_string(c) + ';';
      } else {
        out_ += c;
      }
    }
  }

  std::string out_;
  std::vector<const Node*> definitions_;
  std::set<std::string_view> ids_;
};

}  // namespace

std::string writeDocument(const Node& node, const Rect& box) { return Writer().document(node, box); }

}  // namespace rt::svg
