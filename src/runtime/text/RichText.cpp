/*
 * Turns plain text or simple HTML into paragraphs of runs, and back. Both readers feed a Builder,
 * which keeps a stack of formats: the caller's lies at the bottom, opening P and FONT tags push a
 * changed copy, and closing tags pop one. Each character takes the format on top. Writing goes
 * straight over the paragraphs and puts every run into a FONT tag of its own.
 */
#include "runtime/text/RichText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "runtime/core/Numbers.h"

namespace rt {
namespace {

constexpr auto npos = std::string_view::npos;
// The order must match TextFormat::Align, since reading and writing both convert between its
// values and these indexes.
constexpr std::array<std::string_view, 3> kAlignNames = {"LEFT", "CENTER", "RIGHT"};
constexpr std::pair<std::string_view, char> kEntities[] = {
    {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};

std::string upper(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return result;
}

/// The value of an attribute inside a tag, in either kind of quotes or in none; "" if it is not there.
std::string attribute(std::string_view tag, const std::string& name) {
  // The leading space keeps FACE from being found inside TYPEFACE. The search runs on an
  // upper-case copy of equal length, so the value can be cut from the original with its case kept.
  const auto found = upper(tag).find(" " + name + "=");
  if (found == npos) return "";
  std::string_view value = tag.substr(found + name.size() + 2);
  char end = ' ';
  if (value.starts_with('"') || value.starts_with('\'')) {
    end = value[0];
    value.remove_prefix(1);
  }
  return std::string(value.substr(0, value.find(end)));
}

class Builder {
 public:
  explicit Builder(const TextFormat& format) : formats_{format} {}

  void add(char c) {
    if (c == '\n' || c == '\r') return breakLine();
    auto& runs = paragraph().runs;
    // Neighbours of equal format share a run, even with a tag between them: "a<FONT>b</FONT>"
    // gives the one run "ab".
    if (runs.empty() || runs.back().format != formats_.back()) runs.push_back({"", formats_.back()});
    runs.back().text += c;
  }

  void addTag(std::string_view tag) {
    // The search starts at 1 to keep the slash of "/P" in the name, while "br/" still gives "BR".
    // Unknown names are ignored, their text is not.
    const std::string name = upper(tag.substr(0, tag.find_first_of(" /", 1)));
    if (name == "BR") {
      breakLine();
    } else if (name == "P" || name == "FONT") {
      open(tag);
    } else if (name == "/P" || name == "/FONT") {
      // Closed before the pop, since this may first create the paragraph: an empty <P
      // ALIGN="RIGHT"></P> has to take its alignment from the format still on top.
      if (name == "/P") closeParagraph();
      if (formats_.size() > 1) formats_.pop_back();
    }
  }

  RichText finish() { return std::move(text_); }

 private:
  RichText::Paragraph& paragraph() {
    // A paragraph is made only when something needs it, and takes the format of that moment. So a
    // closing </P> at the very end leaves no empty paragraph behind.
    if (!paragraphOpen_) text_.paragraphs.push_back({formats_.back(), {}});
    paragraphOpen_ = true;
    return text_.paragraphs.back();
  }

  void closeParagraph() {
    paragraph();
    paragraphOpen_ = false;
  }

  void breakLine() {
    // Makes sure that there is a paragraph before the break as well as after it: "a\n" gives "a"
    // and an empty one, and "\n" alone gives two empty ones.
    closeParagraph();
    paragraph();
  }

  void open(std::string_view tag) {
    // Starting from the format on top lets a tag change only what it names; a size of 0 or less,
    // or an unknown alignment, changes nothing.
    TextFormat format = formats_.back();
    if (const auto face = attribute(tag, "FACE"); !face.empty()) format.font = face;
    if (const int size = toInt(attribute(tag, "SIZE")); size > 0) format.size = std::min(size, 500);
    if (const auto color = attribute(tag, "COLOR"); !color.empty()) {
      // "#FF0000" is handed on as "0xFF0000".
      format.color = toInt(color[0] == '#' ? "0x" + color.substr(1) : color) & 0xFFFFFF;
    }
    const auto align = std::ranges::find(kAlignNames, upper(attribute(tag, "ALIGN")));
    if (align != kAlignNames.end())
      format.align = static_cast<TextFormat::Align>(align - kAlignNames.begin());
    formats_.push_back(format);
  }

  RichText text_;
  // Never empty: it starts with the caller's format, and a stray closing tag cannot pop that one.
  std::vector<TextFormat> formats_;
  bool paragraphOpen_ = false;
};

std::string fontMarkup(const RichText::Run& run) {
  // Room for '#', six digits and the final zero; the mask below keeps it at six digits.
  char color[8];
  std::snprintf(color, sizeof color, "#%06X", run.format.color & 0xFFFFFF);
  std::string html = "<FONT FACE=\"" + run.format.font + "\" SIZE=\"" + std::to_string(run.format.size) +
                     "\" COLOR=\"" + color + "\">";
  for (const char c : run.text) {
    const auto entity = std::ranges::find(kEntities, c, &std::pair<std::string_view, char>::second);
    html += entity == std::end(kEntities) ? std::string_view(&c, 1) : entity->first;
  }
  return html + "</FONT>";
}

}  // namespace

std::string RichText::Paragraph::text() const {
  std::string text;
  for (const Run& run : runs) text += run.text;
  return text;
}

RichText RichText::fromPlain(std::string_view text, const TextFormat& format) {
  Builder builder(format);
  for (const char c : text) builder.add(c);
  return builder.finish();
}

RichText RichText::fromHtml(std::string_view html, const TextFormat& format) {
  Builder builder(format);
  while (!html.empty()) {
    // A '<' that no '>' follows is ordinary text, and so is an '&' that begins no known entity.
    // Decoded characters are not read again, so "&amp;lt;" gives "&lt;".
    const auto tagEnd = html[0] == '<' ? html.find('>') : npos;
    const auto entity = std::ranges::find_if(kEntities, [&](auto& e) { return html.starts_with(e.first); });
    if (tagEnd != npos) {
      builder.addTag(html.substr(1, tagEnd - 1));
      html.remove_prefix(tagEnd + 1);
    } else if (entity != std::end(kEntities)) {
      builder.add(entity->second);
      html.remove_prefix(entity->first.size());
    } else {
      builder.add(html[0]);
      html.remove_prefix(1);
    }
  }
  return builder.finish();
}

std::string RichText::plain() const {
  std::string text;
  for (const Paragraph& paragraph : paragraphs) {
    if (&paragraph != &paragraphs.front()) text += '\n';
    text += paragraph.text();
  }
  return text;
}

std::string RichText::html() const {
  std::string html;
  for (const Paragraph& paragraph : paragraphs) {
    html += "<P ALIGN=\"" + std::string(kAlignNames[static_cast<int>(paragraph.format.align)]) + "\">";
    // An empty paragraph has no run to name its font, so its own format is written.
    if (paragraph.runs.empty()) html += fontMarkup({"", paragraph.format});
    for (const Run& run : paragraph.runs) html += fontMarkup(run);
    html += "</P>";
  }
  return html;
}

}  // namespace rt
