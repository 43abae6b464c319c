/*
 * Holds the words and busy checks that objects add from their constructors, and checks the number
 * of arguments before a word's action runs. It also splits lines into arguments, which run() uses
 * on the usage text too, and reads numbers strictly.
 */
#include "drive/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace tovra::drive {
namespace {

// Made on first use, because words in other files may be constructed before this file's own
// statics would be.
std::map<std::string, const Word*>& words() {
  static std::map<std::string, const Word*> table;
  return table;
}

std::vector<bool (*)()>& busyChecks() {
  static std::vector<bool (*)()> checks;
  return checks;
}

template <class Number>
bool parseWhole(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

Word::Word(std::string name, std::string usage, Action action)
    : name_(std::move(name)), usage_(std::move(usage)), action_(action) {
  // The table keeps the address, so a word must stay in place while it can be looked up. A second
  // word of the same name replaces the first.
  words()[name_] = this;
}

const Word* Word::named(const std::string& name) {
  const auto found = words().find(name);
  return found == words().end() ? nullptr : found->second;
}

void Word::run(Driver& driver, const Arguments& arguments) const {
  const Arguments named = splitLine(usage_);
  // "TARGET [FRAMES]" has two names, one of them required, so one or two arguments fit.
  const auto required = std::ranges::count_if(named, [](const auto& name) { return !name.ends_with(']'); });
  if (std::ssize(arguments) < required || (arguments.size() > named.size() && !usage_.ends_with("..."))) {
    throw Failure("usage: " + name_ + " " + usage_);
  }
  action_(driver, arguments);
}

BusyCheck::BusyCheck(bool (*isBusy)()) { busyChecks().push_back(isBusy); }

bool BusyCheck::anyHolds() {
  return std::ranges::any_of(busyChecks(), [](const auto isBusy) { return isBusy(); });
}

Arguments splitLine(std::string_view line) {
  Arguments parts;
  bool inPart = false, quoted = false;
  for (const char c : line) {
    if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      inPart = false;
      continue;
    }
    // Inside quotes a part has already begun, so a quoted '#' is kept, as is one in the middle of
    // a part.
    if (!inPart && c == '#') break;
    // The part is made before the quote is looked at, so "" gives an empty argument.
    if (!inPart) parts.emplace_back();
    inPart = true;
    if (c == '"') {
      quoted = !quoted;
    } else {
      parts.back() += c;
    }
  }
  if (quoted) throw Failure("a quote is not closed");
  return parts;
}

double numberFrom(std::string_view text) {
  double number = 0;
  // from_chars also accepts "inf" and "nan", which are refused here.
  if (!parseWhole(text, number) || !std::isfinite(number))
    throw Failure("not a number: " + std::string(text));
  return number;
}

int countFrom(std::string_view text) {
  int count = 0;
  if (!parseWhole(text, count) || count < 0) throw Failure("not a count: " + std::string(text));
  return count;
}

}  // namespace tovra::drive
