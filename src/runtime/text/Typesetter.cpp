/*
 * Turns rich text into one Pango layout per paragraph and draws the layouts with Cairo. `set`
 * keeps the leading paragraphs that are unchanged, lays out the rest and adds up the measurements;
 * `paint` then walks the same blocks with the same pitch, so drawn lines fall where they were
 * measured. Layouts hang on a Pango context that belongs to one thread, so a typesetter must stay
 * on the thread that set it.
 */
#include "runtime/text/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "runtime/core/AssetError.h"
#include "runtime/render/Canvas.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace rt {
namespace {

// In order of fallback: `layOut` lists both behind the font that a run asks for.
constexpr const char* kFonts[] = {"Klee One", "MotoyaLMaru"};
constexpr double kLineHeight = 1.25;  // of the font size
// Also in font sizes, from the top of the line: at size 24 the line is 30 high and the baseline 24
// down, which leaves 6 for descenders.
constexpr double kBaseline = 1.0;

// Drops one GObject reference. Font descriptions are no GObjects, so `Description` has its own way
// to free them.
struct Unref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, Unref>;
using Description = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

/// Unhinted, so that text measures the same at every screen size. No two threads may share one.
PangoContext* context() {
  // Made on a thread's first call and kept until the thread ends. Callers borrow the pointer and
  // must not unref it.
  thread_local const Owned<PangoContext> shared = [] {
    Owned<PangoContext> made(pango_font_map_create_context(pango_cairo_font_map_get_default()));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    // Pango copies the options, so they can be destroyed right after.
    pango_cairo_context_set_font_options(made.get(), options);
    cairo_font_options_destroy(options);
    // Rounded positions would make widths jump instead of growing evenly with the font size.
    pango_context_set_round_glyph_positions(made.get(), false);
    // Chinese and Japanese share code points for many characters; the language makes Pango prefer
    // the Japanese shapes.
    pango_context_set_language(made.get(), pango_language_from_string("ja"));
    return made;
  }();
  return shared.get();
}

Description describe(const std::string& families, int size) {
  Description description(pango_font_description_new(), pango_font_description_free);
  pango_font_description_set_family(description.get(), families.c_str());
  pango_font_description_set_weight(description.get(), PANGO_WEIGHT_SEMIBOLD);
  // An absolute size is not scaled by the screen's resolution, as one in points would be. Pango
  // wants it in 1/1024 units.
  pango_font_description_set_absolute_size(description.get(), size * PANGO_SCALE);
  return description;
}

// Pango may answer with a similar font if the family is absent, so a result does not prove that it
// is installed.
Owned<PangoFont> load(const char* family) {
  return Owned<PangoFont>(pango_context_load_font(context(), describe(family, TextFormat{}.size).get()));
}

// Joins the runs into one string, so that lines can break across them, and styles each run through
// attributes on its own range.
Owned<PangoLayout> layOut(const RichText::Paragraph& paragraph, std::optional<double> wrapWidth) {
  PangoAttrList* attributes = pango_attr_list_new();
  std::string text;
  for (const auto& [runText, format] : paragraph.runs) {
    // Attribute ranges count bytes of the joined text: runs "ab" and "あ" get 0 to 2 and 2 to 5.
    // They are measured after the repair below, which can lengthen a run.
    const auto start = text.size();
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(runText.c_str(), -1), g_free);
    text += valid.get();
    // Pango's channels have 16 bits. Multiplying by 0x101 repeats the byte, so 0x3A becomes 0x3A3A
    // and 0xFF the full 0xFFFF.
    const auto channel = [rgb = format.color](int shift) { return ((rgb >> shift) & 0xFF) * 0x101; };
    const auto font = describe(format.font + "," + kFonts[0] + "," + kFonts[1], format.size);
    for (PangoAttribute* attribute :
         {pango_attr_font_desc_new(font.get()),
          pango_attr_foreground_new(channel(16), channel(8), channel(0)),
          pango_attr_letter_spacing_new(pango_units_from_double(format.letterSpacing))}) {
      attribute->start_index = start;
      attribute->end_index = text.size();
      // The list takes over the attribute, which must not be freed here.
      pango_attr_list_insert(attributes, attribute);
    }
  }
  Owned<PangoLayout> layout(pango_layout_new(context()));
  pango_layout_set_font_description(layout.get(), describe(kFonts[0], paragraph.format.size).get());
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  pango_layout_set_attributes(layout.get(), attributes);
  pango_attr_list_unref(attributes);
  if (wrapWidth) {
    // A negative width would switch wrapping off, hence the floor of 1.
    pango_layout_set_width(layout.get(), pango_units_from_double(std::max(*wrapWidth, 1.0)));
    // Breaks inside a word only where the word alone is too wide for the line.
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  return layout;
}

double widthOf(PangoLayoutLine* line) {
  PangoRectangle logical;
  pango_layout_line_get_extents(line, nullptr, &logical);
  return pango_units_to_double(logical.width);
}

}  // namespace

/// One paragraph, set.
struct Typesetter::Block {
  // A copy, against which `set` compares the next text.
  RichText::Paragraph paragraph;
  Owned<PangoLayout> layout;
  std::vector<double> lineWidths;
  int size;

  Block(const RichText::Paragraph& source, std::optional<double> wrapWidth)
      : paragraph(source),
        layout(layOut(source, wrapWidth)),
        size(source.runs.empty() ? source.format.size : 0) {
    // The largest run sets the height of every line in the paragraph. Without runs the size stays
    // that of the paragraph's format, so a blank line keeps its height.
    for (const auto& run : source.runs) size = std::max(size, run.format.size);
    for (int i = 0; i < pango_layout_get_line_count(layout.get()); ++i)
      lineWidths.push_back(widthOf(line(i)));
  }
  PangoLayoutLine* line(int index) const { return pango_layout_get_line_readonly(layout.get(), index); }
  // From the top of one line to the top of the next: size 24 with a leading of 6 gives 36.
  double pitch() const { return size * kLineHeight + paragraph.format.leading; }
};

Typesetter::Typesetter() = default;
Typesetter::~Typesetter() = default;

void Typesetter::set(const RichText& text, std::optional<double> wrapWidth) {
  // Another width can move every line break, so no block can be kept.
  if (wrapWidth != wrapWidth_) blocks_.clear();
  wrapWidth_ = wrapWidth;
  // Finds the first difference. With A B C held and A B D given, C is erased and only D is laid
  // out.
  auto [stale, fresh] = std::ranges::mismatch(blocks_, text.paragraphs, {}, &Block::paragraph);
  blocks_.erase(stale, blocks_.end());
  for (; fresh != text.paragraphs.end(); ++fresh) blocks_.emplace_back(*fresh, wrapWidth);

  width_ = height_ = lineCount_ = 0;
  for (const Block& block : blocks_) {
    for (const double lineWidth : block.lineWidths) {
      width_ = std::max(width_, lineWidth);
      height_ += block.pitch();
      ++lineCount_;
    }
  }
  // Leading lies between lines only, so the last one is taken back: two lines of 36 with a leading
  // of 6 measure 66.
  if (!blocks_.empty()) height_ -= blocks_.back().paragraph.format.leading;
}

void Typesetter::paint(Canvas& canvas, double room, double alpha, bool caret) const {
  double clipLeft, clipTop, clipRight, clipBottom;
  cairo_clip_extents(canvas.cairo, &clipLeft, &clipTop, &clipRight, &clipBottom);
  // Fades text and caret as one picture; faded singly, overlapping shapes would show through each
  // other. The pop below needs the same condition.
  if (alpha < 1) cairo_push_group(canvas.cairo);
  double top = 0;
  // Where the caret stands if there are no lines at all.
  Rect caretBox{0, 0, 2, TextFormat{}.size * kLineHeight};
  for (const Block& block : blocks_) {
    // Left, Center and Right give 0, 0.5 and 1. In a room of 100, a centred line of 60 starts at
    // 20.
    const double share =
        static_cast<int>(block.paragraph.format.align) / 2.0;  // of the spare room, at the left
    for (int i = 0; const double lineWidth : block.lineWidths) {
      const double left = std::max(room - lineWidth, 0.0) * share;
      if (top <= clipBottom && top + block.size * kLineHeight >= clipTop) {
        cairo_move_to(canvas.cairo, left, top + block.size * kBaseline);
        pango_cairo_show_layout_line(canvas.cairo, block.line(i));
      }
      // Set for skipped lines too, so that it ends up behind the last line even if that one is out
      // of view.
      caretBox = {left + lineWidth + 1, top, 2, block.size * kLineHeight};
      top += block.pitch();
      ++i;
    }
  }
  cairo_new_path(canvas.cairo);
  if (caret) {
    canvas.setColor(TextFormat{}.color, 1);
    canvas.addRoundRect(caretBox, 0);
    cairo_fill(canvas.cairo);
  }
  if (alpha < 1) {
    cairo_pop_group_to_source(canvas.cairo);
    cairo_paint_with_alpha(canvas.cairo, alpha);
  }
}

std::string missingGlyphs(std::string_view text) {
  static const Owned<PangoFont> fonts[] = {load(kFonts[0]), load(kFonts[1])};
  std::string missing;
  for (const std::string& character : utf8::split(text)) {
    // Malformed bytes come back as huge codes that no font has, and so count as missing.
    const gunichar code = g_utf8_get_char_validated(character.c_str(), -1);
    const auto draws = [code](const auto& font) { return font && pango_font_has_char(font.get(), code); };
    // Control characters such as line feeds are never drawn, so they are not reported. A character
    // that occurs twice is reported twice.
    if (code >= ' ' && std::ranges::none_of(fonts, draws)) missing += character;
  }
  return missing;
}

void requireFonts() {
  for (const char* family : kFonts) {
    // Looks the family up by name, where loading the font could quietly give a substitute.
    if (!pango_font_map_get_family(pango_context_get_font_map(context()), family)) {
      throw AssetError(std::string("the font \"") + family + "\" is not installed");
    }
  }
}

}  // namespace rt
