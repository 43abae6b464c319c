// A box of plain or marked-up text, which can be measured on or off the tree and may be editable.
#pragma once

#include <string_view>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Drawable.h"
#include "runtime/text/TextFormat.h"

namespace rt {

/// The text lies 2 units inside the box and is cut off at its edges. A line is 1.25 times its largest font
/// size high, and lines are `leading` apart. Only an editable field takes taps itself.
class TextField : public DisplayObject, private Drawable {
 public:
  static constexpr double kGutter = 2;

  TextField();
  ~TextField() override;

  /// Lines are parted by "\n".
  std::string text() const;
  void setText(std::string_view text);

  /// Understands <p align>, <br>, <font face color size>, entities and line feeds, in either case, and drops
  /// other tags. Each line reads back as
  /// `<P ALIGN="LEFT"><FONT FACE="Klee One" SIZE="24" COLOR="#3A3040">text</FONT></P>`.
  std::string htmlText() const;
  void setHtmlText(std::string_view html);

  /// The format of plain text and of what the markup leaves open. Setting it restyles the whole text.
  const TextFormat& format() const { return format_; }
  void setFormat(const TextFormat& format);
  void setTextColor(std::uint32_t rgb);

  /// The box. Unlike `setWidth` and `setHeight`, `setBoxSize` does not scale the text.
  double boxWidth() const;
  double boxHeight() const;
  void setBoxSize(double width, double height);
  bool wordWrap() const { return wordWrap_; }
  void setWordWrap(bool wrap);
  /// The box follows the text's height, and its width too unless it wraps.
  void setAutoSize(bool autoSize);

  double textWidth() const;
  double textHeight() const;
  int numLines() const;

  bool editable() const { return editable_; }
  void setEditable(bool editable);
  /// 0 is no limit. It binds the player only.
  void setMaxChars(int maxChars) { maxChars_ = maxChars; }
  /// The player types or pastes at the end of an editable field, or deletes its last character.
  void type(std::string_view typed);
  void backspace();
  Signal<> edited;
  void setCaretShown(bool shown);

  const Drawable* drawable() const override { return this; }

 private:
  struct Content;
  Rect bounds() const override;
  void paint(Canvas& canvas, double alpha) const override;
  void invalidate();

  std::unique_ptr<Content> content_;
  TextFormat format_;
  double width_ = 100, height_ = 100;
  int maxChars_ = 0;
  bool wordWrap_ = false, autoSize_ = false, editable_ = false, caretShown_ = false;
};

/// The characters of `text` that none of the game's fonts can draw.
std::string missingGlyphs(std::string_view text);
/// Throws AssetError, naming the font, if one of the game's fonts is not installed.
void requireFonts();

}  // namespace rt
