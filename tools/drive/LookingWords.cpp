// The words that look at the game: reports and expectations.
#include <algorithm>
#include <cmath>
#include <utility>

#include "drive/Words.h"
#include "runtime/App.h"
#include "runtime/Simulation.h"
#include "runtime/display/Clip.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/text/TextField.h"

namespace tovra::drive {
namespace {

/// Ten minutes, which outlasts an end roll.
constexpr int kUntilFrames = 10 * 60 * 24;

/// An argument that may begin with "!".
struct Claim {
  // "!door" gives wanted = false and subject "door". The subject's initialiser reads wanted, so
  // wanted must stay declared before subject: members are initialised in the order of their
  // declaration.
  explicit Claim(const std::string& argument)
      : wanted(!argument.starts_with('!')), subject(argument.substr(wanted ? 0 : 1)) {}
  bool wanted;
  std::string subject;
};

std::string joined(const std::vector<std::string>& parts, std::string_view between) {
  std::string text;
  for (const std::string& part : parts) text.append(text.empty() ? "" : between).append(part);
  return text;
}

/// The objects that the optional target at `index` names, or else the stage.
std::vector<rt::DisplayObject*> scopeOf(const Arguments& arguments, std::size_t index) {
  // Without the argument the whole stage is searched. A target that is given but not shown is a
  // failure, not an empty scope.
  if (index >= arguments.size()) return {&rt::app().stage()};
  const auto found = Target(arguments[index]).find();
  if (found.empty()) throw Failure(arguments[index] + " is not shown");
  return found;
}

bool fadedOut(const rt::DisplayObject& object) {
  // An ancestor with no alpha hides everything in it, so the whole chain of parents counts.
  return object.alpha() <= 0 || (object.parent() && fadedOut(*object.parent()));
}

/// One line to a field, with its line breaks written as "\n".
std::vector<std::string> textsIn(const std::vector<rt::DisplayObject*>& scope) {
  std::vector<std::string> texts;
  const auto read = [&](const rt::DisplayObject* object) {
    const auto* field = dynamic_cast<const rt::TextField*>(object);
    // Skips what a player could not read, so expect-text does not match a field that has faded
    // out.
    if (!field || field->text().empty() || fadedOut(*field)) return;
    std::string& line = texts.emplace_back();
    for (const char c : field->text()) line += c == '\n' ? "\\n" : std::string{c};
  };
  for (const auto* root : scope) {
    // The root is read on its own because a target may itself be a text field.
    read(root);
    std::ranges::for_each(descendantsOf(*root), read);
  }
  return texts;
}

std::string describe(const rt::DisplayObject& object) {
  const auto whole = [](double value) { return std::to_string(std::lround(value)); };
  const rt::Rect box = object.globalBounds();
  std::string line = joined(namesOf(object), " = ") + "  " + whole(box.x) + "," + whole(box.y) + " " +
                     whole(box.width) + "x" + whole(box.height);
  // The frame is given for clips with more than one. An object at 10,20 of size 30x40, on frame 3
  // labelled "open", reads "name  10,20 30x40  frame 3 open".
  if (const auto* clip = dynamic_cast<const rt::Clip*>(&object); clip && clip->totalFrames() > 1) {
    line += "  frame " + std::to_string(clip->currentFrame());
    if (!clip->currentLabel().empty()) line += " " + clip->currentLabel();
  }
  return object.alpha() <= 0 ? line + "  alpha 0" : line;
}

void printTree(Driver& driver, const rt::DisplayObject& object, std::string indent) {
  // Leaves out the whole branch below a hidden object. One with alpha 0 is still printed, and
  // marked so by describe.
  if (!object.visible() || !object.present()) return;
  // An unnamed object prints nothing and adds no indent, so its named children line up under the
  // nearest named ancestor. The indent is a copy, which keeps the change within this branch.
  if (!namesOf(object).empty()) {
    driver.print(indent + describe(object));
    indent += "  ";
  }
  if (const rt::Container* container = object.asContainer()) {
    for (const auto& child : container->children()) printTree(driver, *child, indent);
  }
}

void tree(Driver& driver, const Arguments& arguments) {
  for (const auto* root : scopeOf(arguments, 0)) printTree(driver, *root, "");
}

void texts(Driver& driver, const Arguments& arguments) {
  for (const std::string& text : textsIn(scopeOf(arguments, 0))) driver.print(text);
}

void sounds(Driver& driver, const Arguments&) {
  // Empties the record while reading it, so a later sounds or expect-sound meets only what has
  // started since.
  for (const std::string& name : std::exchange(driver.simulation().startedSounds(), {})) driver.print(name);
}

void shot(Driver&, const Arguments& arguments) {
  if (!rt::Renderer().saveScreenshot(rt::app().stage(), arguments[0]))
    throw Failure("cannot write " + arguments[0]);
}

void until(Driver& driver, const Arguments& arguments) {
  const Claim claim(arguments[0]);
  const Target target(claim.subject);
  // The limit counts frames: 14400 unless the second argument sets another. A claim that already
  // holds returns without running any.
  driver.waitFor(
      claim.subject + (claim.wanted ? " to be shown" : " to go"),
      [&] { return target.shown() == claim.wanted; },
      arguments.size() > 1 ? countFrom(arguments[1]) : kUntilFrames);
}

void expect(Driver&, const Arguments& arguments) {
  const Claim claim(arguments[0]);
  // Looks once and does not wait; until is the word for something still to come.
  if (Target(claim.subject).shown() == claim.wanted) return;
  throw Failure(claim.subject + (claim.wanted ? " is not shown" : " is shown"));
}

void expectText(Driver&, const Arguments& arguments) {
  const Claim claim(arguments[0]);
  // A scope that is not shown fails here, even when the claim begins with "!".
  const auto shown = textsIn(scopeOf(arguments, 1));
  // Each field is searched by itself, so a text split over two fields is not found. A line break
  // inside a field has to be matched as a backslash and an n, as textsIn writes it.
  const auto holdsIt = [&](const std::string& text) { return text.find(claim.subject) != std::string::npos; };
  if (std::ranges::any_of(shown, holdsIt) == claim.wanted) return;
  throw Failure("the texts are: " + joined(shown, " | "));
}

void expectApart(Driver&, const Arguments& arguments) {
  const auto boundsOf = [](const std::string& name) {
    const auto found = Target(name).find();
    if (found.empty()) throw Failure(name + " is not shown");
    return found.back()->globalBounds();
  };
  // Compares bounding boxes, so two shapes whose boxes meet only at empty corners still fail.
  if (!boundsOf(arguments[0]).touches(boundsOf(arguments[1]))) return;
  throw Failure(arguments[0] + " overlaps " + arguments[1]);
}

void expectSound(Driver& driver, const Arguments& arguments) {
  const Claim claim(arguments[0]);
  auto& started = driver.simulation().startedSounds();
  // Taken before the erase below, so that the message for an unwanted sound still lists it.
  const std::string heard = joined(started, " ");
  // Removes every record of this name and keeps the others. Expecting the same sound again
  // therefore needs it to start again, while sounds can be expected in any order.
  if ((std::erase(started, claim.subject) > 0) == claim.wanted) return;
  throw Failure(heard.empty() ? "no sound has started" : "the sounds were: " + heard);
}

const Word kWords[] = {
    {"tree", "[TARGET]", tree},
    {"texts", "[TARGET]", texts},
    {"sounds", "", sounds},
    {"shot", "FILE.png", shot},
    {"until", "[!]TARGET [FRAMES]", until},
    {"expect", "[!]TARGET", expect},
    {"expect-text", "[!]TEXT [TARGET]", expectText},
    {"expect-sound", "[!]NAME", expectSound},
    {"expect-apart", "TARGET TARGET", expectApart},
};

}  // namespace
}  // namespace tovra::drive
