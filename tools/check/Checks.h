// The asset check: it finds what is missing or will not fit before a player does. Each check runs inside a
// started game, so that it sees the library, the tables and the fonts as the game does.
#pragma once

#include <set>
#include <string>

#include "story/Story.h"

namespace tovra::check {

class Findings {
 public:
  /// `where` is "file:line".
  void add(const std::string& where, const std::string& what) { lines_.insert(where + ": " + what); }
  void add(const std::string& line) { lines_.insert(line); }
  const std::set<std::string>& lines() const { return lines_; }

 private:
  std::set<std::string> lines_;
};

/// Every clip and picture is well formed, and clips and classes have found each other.
void checkLibrary(Findings& findings);
/// The stage has the clips, pictures and sounds that the tables and its own tap areas call for.
void checkArt(const story::Stage& stage, Findings& findings);
/// The stage has the conversations that it can start, and they fit the window and the scene.
void checkText(const story::Stage& stage, Findings& findings);
/// Every sound that the code under `folder` names exists.
void checkSoundsInCode(const std::string& folder, Findings& findings);

void needSound(const std::string& id, const std::string& where, Findings& findings);
void needGlyphs(const std::string& text, const std::string& where, Findings& findings);

}  // namespace tovra::check
