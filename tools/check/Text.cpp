/*
 * Checks a stage's writing: that the conversations it can start exist, and that rows, hints and
 * notes fit the space they are shown in. StageText takes the stage's script together with two
 * layouts, the stage's scene and the conversation window. The scene decides which talks are needed
 * and whether a tag has something to act on, and the window gives the boxes that rows are measured
 * against. Rows are laid out in a real text field, whereas hints and notes are only counted in
 * characters. Problems are added to the findings with their file and line, and checking goes on.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>

#include "check/Checks.h"
#include "game/data/Pro.h"
#include "game/data/Tables.h"
#include "game/puzzle/Numbered.h"
#include "game/shell/Main.h"
#include "runtime/core/Numbers.h"
#include "runtime/display/Layout.h"
#include "runtime/text/TextField.h"
#include "runtime/text/Utf8.h"

namespace tovra::check {
namespace {

// Counted in characters, and inclusive: a title of 18 passes and one of 19 is reported.
constexpr int kHintTitleLength = 18, kHintLineLength = 22, kHintLines = 4;
/// Characters on a line of a note (`ui.aside`), at its size: most are full width.
constexpr int kNoteLineLength = 21;

// Searches depth first and gives the first match, or null. The pointer leads into the layout, so
// it is valid only while that layout is alive.
const rt::Placement* placed(const rt::Layout& layout, const std::string& name) {
  for (const rt::Placement& child : layout.children) {
    if (child.name == name) return &child;
    const auto* nested = std::get_if<std::shared_ptr<const rt::Layout>>(&child.content);
    if (const rt::Placement* found = nested ? placed(**nested, name) : nullptr) return found;
  }
  return nullptr;
}

// The scripts write a line break as '@'.
std::string withLineFeeds(std::string text) {
  std::ranges::replace(text, '@', '\n');
  return text;
}

/// Without a wrap that the writer did not choose; `size` 0 is the field's own.
bool fits(const rt::FieldLayout& layout, const std::string& text, int size = 0) {
  rt::TextFormat format = layout.format;
  if (size > 0) format.size = size;
  rt::TextField field;
  field.setFormat(format);
  // The box grows with the text and is compared with the layout's own box afterwards. The layout's
  // width is not given to the field, so a long line shows up as too wide instead of wrapping
  // unnoticed.
  field.setAutoSize(true);
  field.setText(withLineFeeds(text));
  return field.boxWidth() <= layout.width && field.boxHeight() <= layout.height;
}

class StageText {
 public:
  StageText(const story::Stage& stage, Findings& findings) : stage_(stage), findings_(findings) {}

  void check() {
    checkSections();
    for (const story::Section& section : script_.sections) {
      for (const story::Row& row : section.rows) checkRow(section, row);
    }
    checkHints();
    checkNotes();
  }

 private:
  std::string at(int line) const { return script_.file + ":" + std::to_string(line); }
  void need(const std::string& section) {
    if (!script_.section(section)) findings_.add(at(1), "no conversation [" + section + "]");
  }
  int lastTalk(int client) const { return game().dataTable->isTalkNumCheck(stage_.number, client); }
  // Each call of numbered fills one '#', so client 1 and number 2 give talk_1_2.
  static std::string talk(int client, int number) { return numbered(numbered("talk_#_#", client), number); }
  // Relies on the window having a text field of this name: the result of the search is used
  // without a test for null.
  const rt::FieldLayout& windowField(const std::string& name) const {
    return std::get<rt::FieldLayout>(placed(*window_, name)->content);
  }

  void checkSections() {
    need("scenario_1");
    if (stage_.number == Pro::STAGE_ED_TRUE) need("scenario_4");
    // Endings stop here; the sections below are asked of ordinary stages only.
    if (stage_.number > Pro::STAGE_LAST) return;
    need("talk_clear");
    need("scenario_2");
    if (stage_.number == Tables::TUTORIAL_STAGE_NO) {
      for (const char* section : {"scenario_op", "scenario_0"}) need(section);
    }
    if (stage_.number == Pro::STAGE_SWITCH_NO) {
      for (const char* section : {"scenario_4", "scenario_5", "scenario_6"}) need(section);
    }
    if (placed(*scene_, "mc_hostHitArea")) need(talk(0, 1));
    for (int client = 1; client <= Pro::MC_CLIENT_MAX; ++client) {
      if (!placed(*scene_, numbered("mc_client#HitArea", client))) continue;
      // A client that can be tapped needs at least its first talk. If the table gives 3, talks 1
      // to 3 are needed; if it gives 0, talk 1 still is.
      for (int number = 1; number <= std::max(lastTalk(client), 1); ++number) need(talk(client, number));
    }
  }

  void checkRow(const story::Section& section, const story::Row& row) {
    int size = 0;
    for (const std::string& tag : row.tags) {
      // The size is the number after the tag's last underscore, so an ending of _30 gives 30. With
      // several size tags on a row, the last one counts.
      if (tag.starts_with(Tables::TAG_FONT_SIZE)) size = rt::toInt(tag.substr(tag.rfind('_') + 1));
      if (tag.starts_with(Tables::TAG_SE)) needSound(tag, at(row.line), findings_);
      if (tag.starts_with(Tables::TAG_ITEM)) checkGift(section, row, tag);
      if (const auto child = childMovedBy(tag); !child.empty() && !placed(*scene_, child)) {
        findings_.add(at(row.line), tag + " needs " + child + " in the scene");
      }
    }
    // The tags have been checked by now, since an item row can carry them too; only the checks of
    // spoken text are skipped.
    if (row.isItemRow()) return;
    needGlyphs(row.speaker + row.text, at(row.line), findings_);
    // The size from the tags applies to the body alone. The speaker's name is measured at its
    // field's own size.
    if (!fits(windowField("txt_body"), row.text, size))
      findings_.add(at(row.line), "the row overflows the window");
    if (!fits(windowField("txt_name"), row.speaker))
      findings_.add(at(row.line), "the name overflows its plate");
  }

  void checkGift(const story::Section& section, const story::Row& row, const std::string& tag) {
    if (game().dataTable->getItemName(stage_.tag, rt::toInt(tag.substr(tag.find('_') + 1))) == "none") {
      findings_.add(at(row.line), "the stage has no such item");
    }
    // A client's last talk is the one that is heard again on later taps, and so is the host's
    // single talk when the host can be tapped. An item in one of them would be given more than
    // once.
    const bool repeats = section.name == talk(1, lastTalk(1)) || section.name == talk(2, lastTalk(2)) ||
                         (section.name == talk(0, 1) && placed(*scene_, "mc_hostHitArea"));
    if (repeats) findings_.add(at(row.line), "an item in a talk that repeats");
  }

  /// The child of the scene that a tag acts on, if any.
  static std::string childMovedBy(const std::string& tag) {
    // What follows the prefix is added to the child's name, so a tag ending in 2 right after it
    // acts on mc_client2.
    for (const std::string prefix :
         {Tables::TAG_FADE_DISP, Tables::TAG_FADE_HIDE, Tables::TAG_FADE_DELAYDISP}) {
      if (tag.starts_with(prefix)) return "mc_client" + tag.substr(prefix.size());
    }
    for (const std::string prefix : {Tables::TAG_HOST_FADE_DISP, Tables::TAG_HOST_FADE_HIDE}) {
      if (tag.starts_with(prefix)) return "mc_host" + tag.substr(prefix.size());
    }
    if (tag == Tables::TAG_KAKERA_FALL) return "mc_kakera";
    // An empty name tells checkRow that the tag moves nothing.
    return tag == Tables::TAG_DARK_START ? "mc_darkMask" : "";
  }

  void checkHints() {
    // Endings may go without hints.
    if (script_.hints.empty() && stage_.number <= Pro::STAGE_LAST) findings_.add(at(1), "no hints");
    for (const story::Hint& hint : script_.hints) {
      needGlyphs(hint.title + hint.text, at(hint.line), findings_);
      // Four filled parts between '@' signs fit the card; a fifth is reported. Lengths are in
      // characters, not bytes, as a Japanese character usually takes three bytes in UTF-8.
      const auto lines = piecesBeforeGap(hint.text, '@');
      if (rt::utf8::length(hint.title) > kHintTitleLength || lines.size() > kHintLines ||
          std::ranges::any_of(lines, [](auto& line) { return rt::utf8::length(line) > kHintLineLength; })) {
        findings_.add(at(hint.line), "the hint overflows its card");
      }
    }
  }

  /// The two lines of each of the scene's notes fit its box: their text is art, drawn from the scene's file.
  void checkNotes() {
    if (script_.file.empty()) return;
    // The scene's drawing lies beside the script, so only the last part of the path changes:
    // a/b/x.txt becomes a/b/scene.svg.
    const std::string file = std::filesystem::path(script_.file).replace_filename("scene.svg").string();
    std::ifstream in(file);
    // Static, so that the pattern is compiled once for all stages. Group 1 is the note's first
    // line, up to the semicolon, and group 2 the second, up to the closing quote. The file is read
    // line by line, so both attributes must stand on one line to match.
    static const std::regex note(R"re(href="#ui\.aside"[^>]*with="first=([^;"]*); second=([^"]*)")re");
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      for (std::sregex_iterator it(line.begin(), line.end(), note), end; it != end; ++it) {
        for (int part = 1; part <= 2; ++part) {
          if (rt::utf8::length((*it)[part].str()) > kNoteLineLength)
            findings_.add(file + ":" + std::to_string(number), "the note's line runs past its box");
        }
      }
    }
  }

  const story::Stage& stage_;
  Findings& findings_;
  // Refers into stage_, which must be declared before it, as must anything else used to initialise
  // the members below.
  const story::Script& script_ = stage_.script;
  // Held for the whole check, because the placements that placed() returns point into it.
  const std::shared_ptr<const rt::Layout> scene_ = rt::layoutNamed("STAGE_" + stage_.tag);
  const std::shared_ptr<const rt::Layout> window_ = rt::layoutNamed("ConversationWindow");
};

}  // namespace

void checkText(const story::Stage& stage, Findings& findings) { StageText(stage, findings).check(); }

}  // namespace tovra::check
