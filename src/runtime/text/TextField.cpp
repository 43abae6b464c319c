/*
 * Keeps a text with its formats and sets it in lines on demand. Changes to the text, the box size
 * or the wrapping mark the lines as stale and announce a change. Measuring and painting both go
 * through Content::lines(), which sets them again only if they are stale. Typing and deleting
 * rebuild the whole text from its plain form.
 */
#include "runtime/text/TextField.h"

#include <algorithm>

#include "runtime/render/Canvas.h"
#include "runtime/text/Typesetter.h"
#include "runtime/text/Utf8.h"

namespace rt {

/// The text is set in lines only when somebody measures or paints it.
struct TextField::Content {
  RichText text;
  Typesetter typesetter;
  bool stale = true;

  const Typesetter& lines(const TextField& field) {
    // Uses width_ and not boxWidth(), which may itself come here to measure the text.
    if (stale)
      typesetter.set(text, field.wordWrap_ ? std::optional(field.width_ - 2 * kGutter) : std::nullopt);
    stale = false;
    return typesetter;
  }

  void replace(TextField& field, RichText replacement) {
    // Setting an equal text again costs no new layout and announces nothing.
    if (replacement == text) return;
    text = std::move(replacement);
    field.invalidate();
  }
};

TextField::TextField() : content_(std::make_unique<Content>()) {}
TextField::~TextField() = default;

void TextField::invalidate() {
  // Marked first, so that whatever measures during changed() gets the new lines.
  content_->stale = true;
  changed();
}

std::string TextField::text() const { return content_->text.plain(); }
std::string TextField::htmlText() const { return content_->text.html(); }
void TextField::setText(std::string_view text) {
  content_->replace(*this, RichText::fromPlain(text, format_));
}

void TextField::setHtmlText(std::string_view html) {
  content_->replace(*this, RichText::fromHtml(html, format_));
}

void TextField::setFormat(const TextFormat& format) {
  format_ = format;
  // Going through the plain text puts everything into the new format, so looks that HTML gave to
  // single runs are lost.
  setText(text());
}

void TextField::setTextColor(std::uint32_t rgb) {
  TextFormat format = format_;
  format.color = rgb;
  setFormat(format);
}

// With word wrap the width stays as set, and automatic sizing affects only the height.
double TextField::boxWidth() const { return autoSize_ && !wordWrap_ ? textWidth() + 2 * kGutter : width_; }
double TextField::boxHeight() const { return autoSize_ ? textHeight() + 2 * kGutter : height_; }

void TextField::setBoxSize(double width, double height) {
  width_ = width;
  height_ = height;
  invalidate();
}

void TextField::setWordWrap(bool wrap) {
  wordWrap_ = wrap;
  invalidate();
}

void TextField::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  // The lines stay valid, since setting them does not depend on autoSize_.
  changed();
}

double TextField::textWidth() const { return content_->lines(*this).width(); }
double TextField::textHeight() const { return content_->lines(*this).height(); }
int TextField::numLines() const { return std::max(content_->lines(*this).lineCount(), 1); }

void TextField::setEditable(bool editable) {
  editable_ = editable;
  setInputEnabled(editable);
}

void TextField::type(std::string_view typed) {
  if (!editable_) return;
  std::string accepted(typed);
  // Drops control characters, line breaks among them. Taking the bytes as unsigned keeps those of
  // longer UTF-8 letters, which are 0x80 and above.
  std::erase_if(accepted, [](unsigned char c) { return c < ' '; });
  // With a limit of 10 and 8 characters present, the first 2 typed ones get in; a limit of 0 means
  // none.
  if (maxChars_ > 0) accepted = utf8::substring(accepted, 0, maxChars_ - utf8::length(text()));
  setText(text() + accepted);
  edited.emit();
}

void TextField::backspace() {
  if (!editable_) return;
  const std::string before = text();
  // Counts characters and not bytes, so a letter of several bytes goes as a whole.
  setText(utf8::substring(before, 0, utf8::length(before) - 1));
  edited.emit();
}

void TextField::setCaretShown(bool shown) {
  caretShown_ = shown;
  changed();
}

Rect TextField::bounds() const { return {0, 0, boxWidth(), boxHeight()}; }

void TextField::paint(Canvas& canvas, double alpha) const {
  cairo_save(canvas.cairo);
  // Clips to the box before the origin moves in by the gutter, as bounds() starts at the field's
  // own corner.
  canvas.addRoundRect(bounds(), 0);
  cairo_clip(canvas.cairo);
  cairo_translate(canvas.cairo, kGutter, kGutter);
  content_->lines(*this).paint(canvas, boxWidth() - 2 * kGutter, alpha, caretShown_ && editable_);
  cairo_restore(canvas.cairo);
}

}  // namespace rt
