// The typewriter: types text into a field a character at a time, breaks the lines itself, scrolls when the
// field is full and colours keywords. It has no clock; its owner calls `writeLoop` every frame.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Watch.h"

namespace rt {
class TextField;
}

namespace tovra {

class TextWrite {
 public:
  enum class Process {
    PROCESS_NOT_STARTED = 0,  ///< or paused
    PROCESS_OUTPUTTING = 1,
    PROCESS_WAIT_AFTER_OUTPUT = 2,
    PROCESS_OUTPUT_END = 3,  ///< the end wait has just run out
  };

  /// Learns the field's format and how many lines it holds, and turns its word wrap off.
  explicit TextWrite(rt::TextField& field);

  /// Frames per character, at least 1.
  void setWriteSpeed(int frames);
  /// The size of the whole field, from its next display on.
  void setFontSize(int size);
  void setDefaultFontSize() { setFontSize(defFontSize_); }
  /// The size last set, 0 before any.
  int fontSize() const { return fontSize_; }
  /// Shows a keyword in a colour such as "#A34240" in the texts added from now on. Its first colour stays.
  void setColor(std::string_view keyword, std::string_view color, int size = 0);
  void clearColor() { keywords_.clear(); }

  /// Empties the field and the queue, and stops. Keywords, waits, speed and size stay.
  void clearText();
  /// Queues text, on a new line if `isKaigyo`.
  void addText(std::string_view text, bool isKaigyo = true);
  void writeStart();
  Process writeLoop();
  /// Writes what is left at once; the end wait still follows.
  void textAllWrite();
  /// True from `writeStart` until the end wait has run out.
  bool isStart() const { return state_ != State::Idle; }
  bool isEndDelay() const { return state_ == State::EndWait; }
  /// Stops without an end wait.
  void mati_kesi() { state_ = State::Idle; }
  /// The character that comes next, or "".
  std::string getLastChar() const;

  void writePause() { pauseFlg_ = true; }
  void writeResume() { pauseFlg_ = false; }
  bool isPause() const { return pauseFlg_; }

  /// Extra frames after a character; after one that is never shown; after a line break; and the end wait.
  void setMachi(const std::string& character, int frames);
  void setMachiNoDisp(const std::string& character, int frames);
  void setMachiKai(int frames) { kaiMachiCnt_ = frames; }
  void setOwariMachi(double seconds);

  /// Empties the field and lets go of it.
  void _remove();

 private:
  enum class State { Idle, Writing, EndWait };
  struct Keyword {
    std::vector<std::string> characters;
    std::string color;
    int size;
  };
  struct Character {
    std::string text;
    std::string color;  ///< of its keyword, or ""
    int size = 0;
    std::string markup() const;
  };

  void markKeyword(const Keyword& keyword, std::size_t first);
  bool takeCharacter();
  void takeBreak();
  bool place(const Character& character);
  void openLine();
  void display();

  rt::Watch<rt::TextField> targetTextField_;
  std::shared_ptr<rt::TextField> duumyTextField_;  ///< the twin that measures
  std::string tagStart_, tagEnd_;
  int defFontSize_ = 24;
  int fontSize_ = 0;
  std::size_t lineMax_ = 1;

  std::vector<Keyword> keywords_;
  std::map<std::string, int> machiArray_, machiDummyArray_;
  std::vector<Character> retArray_;
  std::vector<std::string> lineArray_;
  std::size_t mojiCnt_ = 0;  ///< the next character
  int kaiCnt_ = 0;           ///< characters on the current line; at 0 the next one opens a line

  State state_ = State::Idle;
  bool pauseFlg_ = false;
  bool allWriteFlg_ = false;
  int defMachi_ = 1;
  int machiCnt_ = 0, machiMax_ = 10;
  int kaiMachiCnt_ = 0;
  int delayCnt_ = 0, delayMax_ = 0;
};

}  // namespace tovra
