/*
 * Reads a recipe line by line, where the first word is either a setting, followed by its one
 * number, or a source, which starts a new layer. The other words of a source line are key=value
 * pairs that set() stores in that layer. The tables tie names to members, so a plain number needs
 * just a row to become readable. The helpers throw without saying where, and parseRecipe() adds
 * the line number.
 */
#include "sound/Recipe.h"

#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace tovra::sound {
namespace {

const std::map<std::string, double Recipe::*> kSettings = {{"level", &Recipe::level},
                                                           {"volume", &Recipe::volume},
                                                           {"loop", &Recipe::loop},
                                                           {"room", &Recipe::room},
                                                           {"wet", &Recipe::wet}};

const std::map<std::string, Source> kSources = {
    {"sine", Source::Sine},       {"triangle", Source::Triangle}, {"square", Source::Square},
    {"saw", Source::Saw},         {"noise", Source::Noise},       {"crackle", Source::Crackle},
    {"ratchet", Source::Ratchet}, {"wood", Source::Wood},         {"metal", Source::Metal},
    {"bell", Source::Bell},       {"glass", Source::Glass},       {"chime", Source::Chime}};

const std::map<std::string, double Layer::*> kNumbers = {
    {"times", &Layer::times},     {"every", &Layer::every},     {"len", &Layer::len},
    {"attack", &Layer::attack},   {"gain", &Layer::gain},       {"fade", &Layer::fade},
    {"scatter", &Layer::scatter}, {"vary", &Layer::vary},       {"q", &Layer::q},
    {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo}, {"rate", &Layer::rate}};

const std::map<std::string, Curve Layer::*> kFilters = {
    {"lowpass", &Layer::lowpass}, {"highpass", &Layer::highpass}, {"band", &Layer::band}};

double number(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto read = std::from_chars(text.data(), end, value);
  if (read.ec != std::errc() || read.ptr != end) throw std::runtime_error("'" + text + "' is no number");
  return value;
}

double amount(const std::string& text) {
  const double value = number(text);
  // Written this way round so that "nan", which from_chars accepts, is refused as well.
  if (!(value >= 0)) throw std::runtime_error("'" + text + "' is below 0");
  return value;
}

/// In Hz, or as a note such as F#5.
double frequency(const std::string& text) {
  // The position in the string is the number of semitones above C, with dots for the black keys: D
  // is 2 and A is 9. A dot is found there too, so ".5" has to be picked out as a number. An empty
  // text is not found and is refused by amount().
  const std::size_t semitone = std::string_view("C.D.EF.G.A.B").find(text[0]);
  if (text[0] == '.' || semitone == std::string_view::npos) {
    if (amount(text) == 0) throw std::runtime_error("a frequency cannot be 0");
    return amount(text);
  }
  const bool sharp = text[1] == '#';
  // For F#5 this is 12 * (5 - 4) + 6 - 9 = 9 semitones, which gives about 740 Hz; A4 comes to 0.
  const double aboveA4 =
      12 * (number(text.substr(1 + sharp)) - 4) + static_cast<double>(semitone + sharp) - 9;
  return 440 * std::exp2(aboveA4 / 12);
}

template <class Item>
std::vector<Item> list(const std::string& text, char separator, Item (*read)(const std::string&)) {
  std::vector<Item> items;
  // The added separator makes getline return an empty last item, which the readers then refuse:
  // "440>" and an empty value are errors, not shorter lists.
  std::istringstream stream(text + separator);
  for (std::string item; std::getline(stream, item, separator);) items.push_back(read(item));
  return items;
}

Curve sweep(const std::string& text) { return list(text, '>', frequency); }

void set(Layer& layer, const std::string& word) {
  const std::size_t equals = word.find('=');
  const std::string key = word.substr(0, equals);
  // A key without '=' gets an empty value, which every reader refuses.
  const std::string value = equals == std::string::npos ? "" : word.substr(equals + 1);
  if (key == "pitch") {
    // Commas part the hits and '>' the points within one: "440>220,330" sweeps the first hit and
    // holds the second at 330.
    layer.pitch = list(value, ',', sweep);
  } else if (key == "at") {
    layer.at = list(value, ',', amount);
  } else if (key == "shape") {
    layer.shape = list(value, '>', amount);
  } else if (kFilters.contains(key)) {
    layer.*kFilters.at(key) = sweep(value);
  } else if (kNumbers.contains(key)) {
    layer.*kNumbers.at(key) = amount(value);
  } else {
    throw std::runtime_error("a layer has no '" + key + "'");
  }
}

void readLine(const std::string& line, Recipe& recipe) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  // A '#' starts a comment just at the beginning of a word, so "pitch=F#5" is read whole.
  for (std::string word; stream >> word && word[0] != '#';) words.push_back(word);
  if (words.empty()) return;
  if (kSettings.contains(words[0])) {
    if (words.size() != 2) throw std::runtime_error("'" + words[0] + "' takes one number");
    // The level is in dB and usually negative, so it alone may be below 0.
    recipe.*kSettings.at(words[0]) = words[0] == "level" ? number(words[1]) : amount(words[1]);
    return;
  }
  if (!kSources.contains(words[0])) throw std::runtime_error("'" + words[0] + "' is no source or setting");
  Layer& layer = recipe.layers.emplace_back(Layer{.source = kSources.at(words[0])});
  for (std::size_t i = 1; i < words.size(); ++i) set(layer, words[i]);
}

}  // namespace

// What the text does not set keeps its default, and a setting given twice takes the later value. A
// text with no source is accepted and gives no layers.
Recipe parseRecipe(const std::string& text) {
  Recipe recipe;
  std::istringstream lines(text);
  int lineNumber = 1;
  for (std::string line; std::getline(lines, line); ++lineNumber) {
    try {
      readLine(line, recipe);
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  return recipe;
}

}  // namespace tovra::sound
