#include "runtime/web/Limits.h"

#include <gumbo.h>
#include <litehtml/el_anchor.h>
#include <litehtml/el_body.h>
#include <litehtml/el_div.h>
#include <litehtml/el_font.h>
#include <litehtml/el_para.h>
#include <litehtml/el_table.h>
#include <litehtml/el_td.h>
#include <litehtml/el_tr.h>

#include <algorithm>
#include <cstring>

namespace rt {
namespace {

constexpr int kMostTags = 1500;
constexpr int kDeepestNesting = 48;
constexpr std::size_t kMostTextBytes = 24 << 10;
constexpr int kMostBoxes = 20'000;

struct Census {
  int elements = 0;
  std::size_t textBytes = 0;

  void count(const GumboNode& node, int depth) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE) {
      textBytes += std::strlen(node.v.text.text);
    }
    if (textBytes > kMostTextBytes) throw PageTooLarge();
    if (node.type != GUMBO_NODE_ELEMENT || node.v.element.tag == GUMBO_TAG_SCRIPT) return;
    if (++elements > kMostTags || depth > kDeepestNesting) throw PageTooLarge();
    const GumboVector& children = node.v.element.children;
    for (unsigned i = 0; i < children.length; ++i)
      count(*static_cast<GumboNode*>(children.data[i]), depth + 1);
  }
};

template <class Element>
class Metered : public Element {
 public:
  Metered(const litehtml::document::ptr& document, LayoutMeter& meter) : Element(document), meter_(meter) {}

  int render(int x, int y, int maxWidth, bool secondPass) override {
    if (++meter_.boxes > kMostBoxes) throw PageTooLarge();
    return Element::render(x, y, maxWidth, secondPass);
  }

 private:
  LayoutMeter& meter_;
};

}  // namespace

void checkSize(const std::string& html) {
  if (html.size() > kMaxPageBytes || std::ranges::count(html, '<') > kMostTags) throw PageTooLarge();
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  const auto destroy = [&](GumboOutput* output) { gumbo_destroy_output(&options, output); };
  const std::unique_ptr<GumboOutput, decltype(destroy)> tree(
      gumbo_parse_with_options(&options, html.c_str(), std::strlen(html.c_str())), destroy);
  Census().count(*tree->root, 0);
}

litehtml::element::ptr LayoutMeter::createElement(std::string_view tag,
                                                  const litehtml::document::ptr& document) {
  using namespace litehtml;
  for (const char* leaf : {"br", "img", "link", "title", "style", "script", "base"}) {
    if (tag == leaf) return nullptr;
  }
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
