/*
 * Compares the asset library with what the clip classes, the game's tables, the stages and the
 * source code ask for, and records each mismatch as a finding. checkLibrary goes through the
 * library's entries and then back from the registered classes, checkArt starts from one stage and
 * follows its tap areas, and checkSoundsInCode scans source text for sound names. needSound and
 * needGlyphs are the shared tests at the end of these paths. All of it reads the running app and
 * game, so a game has to be started and its tables loaded first. checkLibrary turns an AssetError
 * into a finding and goes on, while checkArt lets one through to its caller.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>

#include "check/Checks.h"
#include "game/data/Pro.h"
#include "game/data/Tables.h"
#include "game/puzzle/Numbered.h"
#include "game/shell/Main.h"
#include "game/toolkit/SoundMaster.h"
#include "runtime/App.h"
#include "runtime/audio/Audio.h"
#include "runtime/core/AssetError.h"
#include "runtime/display/Layout.h"
#include "runtime/library/Library.h"
#include "runtime/text/TextField.h"

namespace tovra::check {
namespace {

rt::Library& library() { return rt::app().library(); }

// Goes depth first and visits a child before what is nested in it. The visitor also gets the
// layout that directly holds the child, so that a finding can name the right source. The outermost
// layout itself is not visited.
void walk(const rt::Layout& layout,
          const std::function<void(const rt::Layout&, const rt::Placement&)>& visit) {
  for (const rt::Placement& child : layout.children) {
    visit(layout, child);
    if (const auto* nested = std::get_if<std::shared_ptr<const rt::Layout>>(&child.content))
      walk(**nested, visit);
  }
}

// These names must match a class. The ending is tested first, so a name such as STAGE_X_BASE is
// exempt in spite of its prefix.
bool isContentName(const std::string& name) {
  return !name.ends_with("_BASE") &&
         (name.starts_with("STAGE_") || name.starts_with("KAKUDAI_") || name.starts_with("ITEM_"));
}

void checkClip(const rt::Layout& clip, const std::set<std::string>& classes, Findings& findings) {
  const auto checkClass = [&](const rt::Layout& layout) {
    if (!layout.className.empty() && !classes.contains(layout.className)) {
      findings.add(layout.source, "no class " + layout.className);
    }
  };
  // The clip's own class is checked here because walk starts with its children.
  checkClass(clip);
  // An explicit class name settles the matter; without one, a content clip needs a registered
  // class that shares its name.
  if (isContentName(clip.name) && clip.className.empty() && !classes.contains(clip.name)) {
    findings.add(clip.source, clip.name + " has neither a class of its name nor an \"as\"");
  }
  walk(clip, [&](const rt::Layout& holder, const rt::Placement& child) {
    if (const auto* nested = std::get_if<std::shared_ptr<const rt::Layout>>(&child.content))
      checkClass(**nested);
    if (const auto* field = std::get_if<rt::FieldLayout>(&child.content)) {
      needGlyphs(field->text, holder.source, findings);
    }
  });
}

class StageArt {
 public:
  StageArt(const story::Stage& stage, Findings& findings)
      : stage_(stage),
        findings_(findings),
        where_("assets/textfile/stageData.txt:" + std::to_string(stage.number + 1)) {}

  void check() {
    needClip("STAGE_" + stage_.tag, where_);
    checkItems();
    checkPictures();
    for (const auto& id : {tables_.getStageMainBGM(stage_.number), tables_.getStageAfterBGM(stage_.number),
                           tables_.getStageHakoOpenSE(stage_.number)}) {
      needSound(id, where_, findings_);
    }
    needGlyphs(tables_.getStageTitle(stage_.number) + tables_.getStageKakeraName(stage_.number), where_,
               findings_);
  }

 private:
  void needPicture(const std::string& name) {
    if (!library().hasPicture(name)) findings_.add(where_, "no picture " + name);
  }

  /// Follows the clip's tap areas into the views that they open.
  void needClip(const std::string& name, const std::string& where) {
    // The name is noted before the lookup, so views that open each other cannot recurse for ever,
    // and a missing clip is reported once, at the first place that needs it.
    if (!seen_.insert(name).second) return;
    const auto layout = library().layout(name);
    if (!layout) return findings_.add(where, "no clip " + name);
    walk(*layout, [&](const rt::Layout& holder, const rt::Placement& child) {
      for (int no = 1; no <= OptionalClips::kMax; ++no) {
        // With `no` at 2, an area called mc_kakudai2HitArea calls for the view KAKUDAI_, the
        // stage's tag, then _2. If that view is missing, the finding names the clip that holds the
        // area rather than the stage's row.
        if (child.name == numbered("mc_kakudai#HitArea", no)) {
          needClip(numbered("KAKUDAI_" + stage_.tag + "_#", no), holder.source);
        }
      }
    });
  }

  void checkItems() {
    for (int no = 1; no <= Pro::ITEM_TYPE_MAX; ++no) {
      const std::string name = tables_.getItemName(stage_.tag, no);
      // A slot named "none", or without a name, holds no item and needs no art.
      if (name == "none" || name.empty()) continue;
      needClip(numbered("ITEM_" + stage_.tag + "_#", no), where_);
      needPicture(numbered("BMP_ITEM_" + stage_.tag + "_#", no));
      needGlyphs(name, where_, findings_);
    }
  }

  void checkPictures() {
    const std::string& tag = stage_.tag;
    needPicture("BMP_STAGE_THUM_" + tag);
    needPicture("BMP_STAGE_THUM_CLEAR_" + tag);
    if (!tables_.getStageIsKey(stage_.number) && !tables_.getStageIsSub(stage_.number))
      needPicture("BMP_PIN_" + tag);
    if (stage_.script.section("scenario_3")) needPicture("BMP_AFTER_" + tag);
    // Stages above STAGE_LAST are endings, whose pictures are named by the part of the tag after
    // its first underscore: X_Y gives Y. A tag without one is used whole, because npos + 1 wraps
    // round to 0.
    if (stage_.number > Pro::STAGE_LAST) {
      const std::string route = tag.substr(tag.find('_') + 1);
      needPicture("BMP_END_" + route);
      if (stage_.number >= Pro::STAGE_ED_NORMAL) needPicture("BMP_ENDROLL_" + route);
    } else if (library().hasPicture("BMP_ANSER_" + tag + "_1")) {
      // An answer is either one picture or a numbered pair. Finding the first of a pair is what
      // makes the second necessary.
      needPicture("BMP_ANSER_" + tag + "_2");
    } else {
      needPicture("BMP_ANSER_" + tag);
    }
  }

  const story::Stage& stage_;
  Findings& findings_;
  // Bound when the object is built, so the game's tables must exist by then.
  Tables& tables_ = *game().dataTable;
  const std::string where_;
  std::set<std::string> seen_;
};

}  // namespace

void needSound(const std::string& id, const std::string& where, Findings& findings) {
  if (id == "SE_OPEN_NON") return;  // a box that opens in silence
  const auto& table = id.starts_with("BGM_") ? SoundMaster::musicTable() : SoundMaster::effectTable();
  const auto row = std::ranges::find(table, id, &SoundMaster::Row::id);
  // Without a row there is no asset to ask about, so the check ends here. A row alone is not
  // enough: the sound that it names must be there too.
  if (row == table.end()) return findings.add(where, "the sound table lacks " + id);
  if (!rt::app().audio().has(std::string(row->asset()))) findings.add(where, "no sound " + id);
}

void needGlyphs(const std::string& text, const std::string& where, Findings& findings) {
  if (const auto missing = rt::missingGlyphs(text); !missing.empty()) {
    findings.add(where, "the fonts lack " + missing);
  }
}

void checkLibrary(Findings& findings) {
  const auto names = rt::registeredClipClasses();
  const std::set<std::string> classes(names.begin(), names.end());
  for (const auto& entry : library().entries()) {
    // The try is inside the loop, so that one malformed entry does not hide the ones after it.
    try {
      // The picture is not used: loading it is the test, as a bad one throws.
      if (entry.kind == rt::Library::Entry::Kind::Picture) library().picture(entry.name);
      if (entry.kind == rt::Library::Entry::Kind::Clip)
        checkClip(*library().layout(entry.name), classes, findings);
    } catch (const rt::AssetError& error) {
      findings.add(error.what());
    }
  }
  for (const std::string& name : classes) {
    if (isContentName(name) && !library().hasClip(name)) findings.add("the class " + name + " has no clip");
  }
}

void checkArt(const story::Stage& stage, Findings& findings) { StageArt(stage, findings).check(); }

void checkSoundsInCode(const std::string& folder, Findings& findings) {
  // Matches a whole quoted name that ends in a letter or digit. "SE_A1" is taken, but a bare
  // prefix such as "SE_A_", to which code may add an ending, is not. Group 1 leaves out the
  // quotes.
  const std::regex soundId(R"re("((SE|BGM)_[A-Z0-9_]*[A-Z0-9])")re");
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // Files with the stem SoundMaster are passed over, whatever their extension.
    if (!entry.is_regular_file() || entry.path().stem() == "SoundMaster") continue;
    std::ifstream file(entry.path());
    int number = 0;
    for (std::string line; std::getline(file, line);) {
      const std::string where = entry.path().string() + ":" + std::to_string(++number);
      for (std::sregex_iterator match(line.begin(), line.end(), soundId), end; match != end; ++match) {
        needSound((*match)[1], where, findings);
      }
    }
  }
}

}  // namespace tovra::check
