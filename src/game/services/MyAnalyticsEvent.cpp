/*
 * Converts an event between its full name, its short name and its saved text, whose first
 * character tells the kind.
 */
#include "game/services/MyAnalyticsEvent.h"

#include "game/services/Texts.h"

namespace tovra {
namespace {

constexpr std::pair<std::string_view, std::string_view> kAbbreviations[] = {
    {"Stage-First-", "F"}, {"Stage-Total-", "T"}, {"-Begin", "B"}, {"-Clear", "C"}};

}  // namespace

MyAnalyticsEvent::MyAnalyticsEvent(std::string name, bool unique, bool stageEvent)
    : eventName(std::move(name)), shortName(eventName), isUnique(unique), isStageEvent(stageEvent) {
  if (!isStageEvent) return;
  for (const auto& [word, letter] : kAbbreviations) texts::replaceFirst(shortName, word, letter);
}

MyAnalyticsEvent MyAnalyticsEvent::createFrom(std::string text) {
  if (texts::replaceFirst(text, "*", "")) return {text, true};
  if (!texts::replaceFirst(text, "#", "")) return {text, false};
  if (!texts::contains(text, "Stage-")) {
    // "#F012C" has lost its "#" and grows to "Stage-First-012C", then "Stage-First-012-Clear". The
    // table's order matters: no word holds a letter that is looked for after it.
    for (const auto& [word, letter] : kAbbreviations) texts::replaceFirst(text, letter, word);
  }
  return {text, false, true};
}

std::string MyAnalyticsEvent::toString() const {
  if (isUnique) return "*" + eventName;
  // A stage event is saved by its short name, which createFrom expands again.
  return isStageEvent ? "#" + shortName : eventName;
}

std::string MyAnalyticsEvent::toLogString() const {
  return eventName + (isUnique ? "(Unique)" : isStageEvent ? "(Stage)" : "");
}

}  // namespace tovra
