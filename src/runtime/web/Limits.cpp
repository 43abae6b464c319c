/*
 * Refuses pages that cost too much, by two separate measures. `checkSize` looks at the markup
 * alone: it parses it with Gumbo and lets `Census` count elements, depth, table cells and text.
 * `Meter` counts work as it happens, through elements wrapped in `Metered` that report to it.
 * Either one gives up by throwing PageTooLarge. The elements hold their meter by reference, so it
 * must outlive them.
 */
#include "runtime/web/Limits.h"

#include <gumbo.h>
#include <litehtml/el_anchor.h>
#include <litehtml/el_base.h>
#include <litehtml/el_body.h>
#include <litehtml/el_break.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_image.h>
#include <litehtml/el_link.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_title.h>
#include <litehtml/el_tr.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace rt {
namespace {

constexpr int kMostTags = 1500;
constexpr int kDeepestNesting = 48;
constexpr std::size_t kMostTextBytes = 24 << 10;
constexpr int kMostSpannedCells = 200;
// About two seconds, at a microsecond a step.
constexpr std::int64_t kMostSteps = 2'000'000;
// At this price 20,000 box renderings use up the whole allowance.
constexpr int kStepsPerBox = 100, kStepsPerGeneratedWord = 100;

/// The cells that this one adds to its table's grid.
long spannedBy(const GumboElement& cell) {
  const GumboAttribute* span = gumbo_get_attribute(&cell.attributes, "colspan");
  // A colspan of 5 adds 4, and no colspan adds 0. The absolute value makes negative spans count as
  // well, so they cannot lower the sum.
  return span ? std::labs(std::atoi(span->value) - 1L) : 0;
}

struct Census {
  int elements = 0;
  long spannedCells = 0;
  std::size_t textBytes = 0;

  void count(const GumboNode& node, int depth) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
      textBytes += std::strlen(node.v.text.text);
    }
    if (textBytes > kMostTextBytes) throw PageTooLarge();
    // Text has been counted by now. A script is left out together with its contents.
    if (node.type != GUMBO_NODE_ELEMENT || node.v.element.tag == GUMBO_TAG_SCRIPT) return;
    spannedCells += spannedBy(node.v.element);
    // Tested before going down to the children, which also bounds this recursion.
    if (++elements > kMostTags || depth > kDeepestNesting || spannedCells > kMostSpannedCells)
      throw PageTooLarge();
    const GumboVector& children = node.v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
      count(*static_cast<GumboNode*>(children.data[i]), depth + 1);
  }
};

// Adds the metering to any litehtml element class. `render` and `select` pay before they work, so
// a page that has run out stops before the next piece of it.
template <class Element>
class Metered : public Element {
 public:
  Metered(const litehtml::document::ptr& document, Meter& meter) : Element(document), meter_(meter) {}

  int render(int x, int y, int maxWidth, bool secondPass) override {
    meter_.spend(kStepsPerBox);
    return Element::render(x, y, maxWidth, secondPass);
  }

  using Element::select;
  int select(const litehtml::css_selector& selector, bool applyPseudo) override {
    meter_.spend(1);
    return Element::select(selector, applyPseudo);
  }

  /// A style can put a long text before and after every element.
  void apply_stylesheet(const litehtml::css& sheet) override {
    // This has to come first, as it makes the generated children that are then charged for: one
    // with 3 words or blanks costs 300 steps.
    Element::apply_stylesheet(sheet);
    for (const auto& child : this->m_children) {
      if (std::string_view(child->get_tagName()).starts_with("::")) {
        meter_.spend(child->get_children_count() * kStepsPerGeneratedWord);
      }
    }
  }

 private:
  Meter& meter_;
};

}  // namespace

void checkSize(const std::string& html) {
  // Cheap tests before the parse. End tags count here too, so "<b>x</b>" is two. The tree is
  // counted again because a parser can add elements, for instance by reopening unclosed
  // formatting.
  if (html.size() > kMostPageBytes || std::ranges::count(html, '<') > kMostTags) throw PageTooLarge();
  GumboOptions options = kGumboDefaultOptions;
  // Keeps the parser from storing a record of each markup error.
  options.max_errors = 0;
  const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
  // Owned, so that the tree is freed when the census throws.
  const std::unique_ptr<GumboOutput, decltype(destroy)> tree(
      gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str())), destroy);
  Census().count(*tree->root, 0);
}

void Meter::spend(std::int64_t steps) {
  spent_ += steps;
  // Exactly the limit still passes. A requested stop takes the same way out, at the next piece of
  // metered work.
  if (spent_ > kMostSteps || stop_.stop_requested()) throw PageTooLarge();
}

// Each branch wraps the litehtml class made for its tag. A tag missing from the list is still
// metered, as a plain `html_tag`, but loses its special behaviour, as "a" would its link.
litehtml::element::ptr Meter::createElement(std::string_view tag, const litehtml::document::ptr& document) {
  using namespace litehtml;
  if (tag == "style" || tag == "script") return nullptr;
  if (tag == "br") return std::make_shared<Metered<el_break>>(document, *this);
  if (tag == "img") return std::make_shared<Metered<el_image>>(document, *this);
  if (tag == "link") return std::make_shared<Metered<el_link>>(document, *this);
  if (tag == "base") return std::make_shared<Metered<el_base>>(document, *this);
  if (tag == "title") return std::make_shared<Metered<el_title>>(document, *this);
  if (tag == "a") return std::make_shared<Metered<el_anchor>>(document, *this);
  if (tag == "p") return std::make_shared<Metered<el_para>>(document, *this);
  if (tag == "div") return std::make_shared<Metered<el_div>>(document, *this);
  if (tag == "body") return std::make_shared<Metered<el_body>>(document, *this);
  if (tag == "font") return std::make_shared<Metered<el_font>>(document, *this);
  if (tag == "table") return std::make_shared<Metered<el_table>>(document, *this);
  if (tag == "tr") return std::make_shared<Metered<el_tr>>(document, *this);
  if (tag == "td" || tag == "th") return std::make_shared<Metered<el_td>>(document, *this);
  return std::make_shared<Metered<html_tag>>(document, *this);
}

}  // namespace rt
