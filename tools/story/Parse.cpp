/*
 * Turns the text of one file into a Script, line by line. Rows gather in an open section, which is
 * checked and stored when the next heading or the end of the text closes it. Tags on a line of
 * their own wait for the row that follows. A mistake is noted with its line and reading goes on,
 * so one run reports many; if there was any, the whole text is refused at the end.
 */
#include <algorithm>
#include <regex>
#include <sstream>
#include <utility>

#include "game/data/Tables.h"
#include "story/Story.h"

namespace tovra::story {
namespace {

// Takes several bytes in UTF-8, so a blank is measured in bytes and cannot be compared as one
// char.
constexpr std::string_view kWideSpace = "　";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// The length of the blank that `text` starts with, or 0.
std::size_t leadingBlank(std::string_view text) {
  if (text.starts_with(kWideSpace)) return kWideSpace.size();
  return text.starts_with(' ') || text.starts_with('\t') ? 1 : 0;
}

std::string trimmed(std::string_view text) {
  while (const auto blank = leadingBlank(text)) text.remove_prefix(blank);
  // Also takes off the "\r" of a Windows line end. If nothing is left, npos + 1 wraps to 0 and the
  // result is empty.
  return std::string(text.substr(0, text.find_last_not_of(" \t\r") + 1));
}

bool isItemTag(const std::string& tag) {
  return tag.starts_with(Tables::TAG_ITEM) || tag.starts_with(Tables::TAG_USE_ITEM);
}

bool isSectionName(const std::string& name) {
  // Allows scenario_op, scenario_0 to scenario_6, talk_clear, and talk_0_1 to talk_2_10.
  static const std::regex names("scenario_(op|[0-6])|talk_clear|talk_[0-2]_([1-9]|10)");
  return std::regex_match(name, names);
}

/// The game passes over a tag that it does not know, so a misspelt one has to be caught here.
bool isTag(const std::string& tag) {
  using T = Tables;
  static const std::regex none(""), count("[1-9][0-9]*"), index("[1-9]|10"), pose("[12]_([1-9]|10)"),
      word(".+"), id("[A-Z0-9_]+"), anyNumber("[0-9]*");
  // What must follow each prefix, in full. The pairs only refer to the expressions, which
  // therefore have to be static too.
  static const std::pair<std::string_view, const std::regex&> forms[] = {{T::TAG_FONT_SIZE, count},
                                                                         {T::TAG_WRITE_SPEED, count},
                                                                         {T::TAG_IMP_WORD, word},
                                                                         {T::TAG_SE, id},
                                                                         {T::TAG_DELAY, count},
                                                                         {T::TAG_USE_ITEM, index},
                                                                         {T::TAG_DARK_START, none},
                                                                         {T::TAG_ITEM, index},
                                                                         {T::TAG_EXIT, none},
                                                                         {T::TAG_FADE_DISP, pose},
                                                                         {T::TAG_FADE_HIDE, pose},
                                                                         {T::TAG_HOST_FADE_HIDE, index},
                                                                         {T::TAG_HOST_FADE_DISP, index},
                                                                         {T::TAG_FADE_DELAYDISP, pose},
                                                                         {T::TAG_AFTER_FADE_DISP, none},
                                                                         {T::TAG_AFTER_FADE_HIDE, none},
                                                                         {T::TAG_KAKERA_FALL, none},
                                                                         {T::TAG_NAZOTOKI_SCENE_CHANGE, none},
                                                                         {T::TAG_KAKUDAI_FLG, index},
                                                                         {T::TAG_GIMMIC_FLG, anyNumber},
                                                                         {T::TAG_LAST_ANIM, none},
                                                                         {T::TAG_KEY_ITEM, index},
                                                                         {T::TAG_BIRTHDAY_CAKE_FLG, none},
                                                                         {T::TAG_MATURI_RESTART_FLG, none},
                                                                         {T::TAG_MATURI_CLEAR_FLG, none},
                                                                         {T::TAG_SKY_ITEM, index}};
  // A prefix that fits does not settle it: the search goes on until the remainder fits as well, as
  // one prefix may begin another.
  return std::ranges::any_of(forms, [&](const auto& form) {
    return tag.starts_with(form.first) && std::regex_match(tag.substr(form.first.size()), form.second);
  });
}

/// Takes a closing "{a, b}" off the line.
std::vector<std::string> takeTags(std::string& line) {
  // Only the last brace counts: "A: b {x, y}" leaves "A: b" and the tags x and y. Braces further
  // left stay in the line, and readLine() refuses them.
  const auto open = line.rfind('{');
  if (open == std::string::npos || !line.ends_with('}')) return {};
  std::vector<std::string> tags;
  std::istringstream list(line.substr(open + 1, line.size() - open - 2));
  for (std::string tag; std::getline(list, tag, ',');) tags.push_back(trimmed(tag));
  line = trimmed(line.substr(0, open));
  return tags;
}

/// Reads every section, the hints and the speakers too, as rows of "name: text", and then checks each kind.
class Parser {
 public:
  explicit Parser(const std::string& file) { script_.file = file; }

  // Good for one text only, since the script is moved out at the end.
  Script run(std::string_view text) {
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
      ++line_;
      readLine(line);
    }
    // No heading follows the last section, so it is closed here.
    closeSection();
    if (!errors_.empty()) throw Error(errors_);
    return std::move(script_);
  }

 private:
  // Only takes note; the caller decides whether the line can still be used.
  void fail(int line, const std::string& what) {
    errors_ += script_.file + ":" + std::to_string(line) + ": " + what + "\n";
  }

  void readLine(const std::string& raw) {
    // A remark needs a blank on both sides of its "#", so "No.#1" in a text survives.
    std::string line = trimmed(raw.substr(0, raw.find(" # ")));
    if (line.empty() || line.starts_with('#')) return;
    if (line.starts_with('[') && line.ends_with(']')) return openSection(line.substr(1, line.size() - 2));
    // The name stays empty until a heading has been read.
    if (open_.name.empty()) return fail(line_, "text before the first [section]");

    const auto tags = takeTags(line);
    if (line.find_first_of("{}") != std::string::npos) return fail(line_, "tags close a line, in one { }");
    // A tab would split the cell in the tables, whose columns are parted by tabs.
    if (line.find('\t') != std::string::npos) return fail(line_, "a tab inside a row");
    // Nothing but tags stood on the line.
    if (line.empty()) return addDirection(tags);
    if (std::ranges::any_of(tags, isItemTag)) return fail(line_, "an item tag needs a line of its own");
    static const std::regex wideBreak(Tables::NEWLINE_CHARACTOR_ZENKAKU);
    line = std::regex_replace(line, wideBreak, "@");
    // Asks the raw line, because the indent has been trimmed off the other.
    if (leadingBlank(raw)) return continueRow(line, tags);
    addRow(line, tags);
  }

  void addDirection(const std::vector<std::string>& tags) {
    if (std::ranges::none_of(tags, isItemTag)) {
      // Several such lines may follow one another; their tags add up in order.
      direction_.insert(direction_.end(), tags.begin(), tags.end());
      directionLine_ = line_;
    } else if (tags.size() > 1) {
      fail(line_, "an item tag needs a line of its own");
    } else {
      // A replay copies even this row into the log, so it holds a blank rather than the filler "+".
      open_.rows.push_back({line_, kNarrator, std::string(kWideSpace), tags});
    }
  }

  void addRow(const std::string& line, const std::vector<std::string>& tags) {
    // The name is matched as briefly as possible, so it ends at the first colon, narrow or wide:
    // "A : b:c" is A saying "b:c".
    static const std::regex spoken("(.+?) *(?::|：)(.*)");
    // Takes the waiting tags even if the row turns out to be wrong, so they are not reported a
    // second time.
    Row row{line_, kNarrator, "", std::exchange(direction_, {})};
    // Tested before the colon, so a narrated text may contain one. A line that is neither kind
    // keeps an empty text and fails below.
    if (std::smatch parts; line.starts_with('>')) {
      row.text = trimmed(line.substr(1));
    } else if (std::regex_match(line, parts, spoken)) {
      row.speaker = parts[1];
      row.text = trimmed(parts.str(2));
    }
    // A lone "+" is the filler of the tables and cannot stand for a text.
    if (row.text.empty() || row.text == "+") return fail(line_, "expected \"name: text\" or \"> text\"");
    // The row's own tags come after those that waited for it.
    row.tags.insert(row.tags.end(), tags.begin(), tags.end());
    open_.rows.push_back(std::move(row));
  }

  void continueRow(const std::string& line, const std::vector<std::string>& tags) {
    // An item row has no text to go on with, and waiting tags call for a new row.
    if (open_.rows.empty() || open_.rows.back().isItemRow() || !direction_.empty()) {
      return fail(line_, "an indented line with no row to continue");
    }
    Row& row = open_.rows.back();
    // "A: one" and an indented "two" become "one@two"; checkRow() limits the number of breaks.
    row.text += "@" + line;
    row.tags.insert(row.tags.end(), tags.begin(), tags.end());
  }

  void openSection(const std::string& name) {
    // Has to come first, as it still reads the rows of the section that is replaced below.
    closeSection();
    open_ = {line_, name, {}};
  }

  void closeSection() {
    // Waiting tags do not pass into the next section.
    if (!std::exchange(direction_, {}).empty()) fail(directionLine_, "no row follows these tags");
    if (open_.name == "hints") {
      for (const Row& row : open_.rows) addHint(row);
    } else if (open_.name == "speakers") {
      for (const Row& row : open_.rows) addSpeaker(row);
    } else if (!open_.name.empty()) {
      addConversation();
    }
  }

  // A faulty hint is stored all the same, which does no harm: the noted error keeps the script
  // from being returned.
  void addHint(const Row& row) {
    // An item row has the narrator as its speaker, so it is caught here too.
    if (row.speaker == kNarrator || !row.tags.empty()) fail(row.line, "a hint is \"title: text\"");
    // Compared with == before the hint is added, so the first one too many is reported and those
    // after it are not.
    if (script_.hints.size() == Tables::HINT_MAX) fail(row.line, "more than three hints");
    script_.hints.push_back({row.line, row.speaker, row.text});
  }

  void addSpeaker(const Row& row) {
    // One digit only: "12" becomes 0, and a letter lands outside the range, so both are refused
    // below.
    const int plate = row.text.size() == 1 ? row.text[0] - '0' : 0;
    if (plate < 1 || plate > Tables::DEFAULT_FUKIDASHI_NO) return fail(row.line, "a plate is 1 to 7");
    if (script_.speaker(row.speaker)) return fail(row.line, row.speaker + " already has a plate");
    script_.speakers.push_back({row.speaker, plate});
  }

  // A section that fails one of the tests with a return is not stored, and its rows are not
  // checked.
  void addConversation() {
    const std::string head = "[" + open_.name + "]";
    if (!isSectionName(open_.name)) return fail(open_.line, "unknown section " + head);
    if (script_.section(open_.name)) return fail(open_.line, head + " is given twice");
    // The game looks for a section's name as a substring, and would start talk 10 in place of talk 1.
    if (script_.section(open_.name + "0")) fail(open_.line, head + " must stand above talk 10");
    if (open_.rows.empty() || open_.rows.front().isItemRow()) {
      return fail(open_.line, head + " must start with a spoken row");
    }
    bool closed = false;
    for (const Row& row : open_.rows) {
      if (closed && !row.isItemRow()) fail(row.line, "a row after an item row would never be shown");
      // After an item row only further item rows may follow, up to the end of the section.
      closed = row.isItemRow();
      checkRow(row);
    }
    // Leaves the open section emptied; openSection() fills it anew before it is read again.
    script_.sections.push_back(std::move(open_));
  }

  void checkRow(const Row& row) {
    constexpr std::string_view highlight = Tables::TAG_IMP_WORD;
    if (std::ranges::count(row.text, '@') > 1) fail(row.line, "a row has two lines at most");
    for (const std::string& tag : row.tags) {
      if (!isTag(tag)) {
        fail(row.line, "unknown tag \"" + tag + "\"");
      } else if (tag.starts_with(highlight) && row.text.find(tag.substr(highlight.size())) == tag.npos) {
        fail(row.line, "the row lacks the word of " + tag);
      }
    }
  }

  Script script_;
  // The section being read; it joins the script only once it is closed.
  Section open_;
  std::vector<std::string> direction_;  ///< tags that wait for the next row
  // The latest line that added to the waiting tags, for the message if no row follows.
  int directionLine_ = 0;
  int line_ = 0;
  std::string errors_;
};

// The pointer leads into the vector and holds only until that changes; null means that there is no
// such name.
template <class T>
const T* named(const std::vector<T>& all, std::string_view name) {
  const auto found = std::ranges::find(all, name, &T::name);
  return found == all.end() ? nullptr : &*found;
}

}  // namespace

bool Row::isItemRow() const { return std::ranges::any_of(tags, isItemTag); }

const Section* Script::section(std::string_view name) const { return named(sections, name); }

const Speaker* Script::speaker(std::string_view name) const { return named(speakers, name); }

// A new parser for each text, so no rows, tags or errors carry over.
Script parse(std::string_view text, const std::string& file) { return Parser(file).run(text); }

}  // namespace tovra::story
