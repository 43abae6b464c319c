/*
 * Turns a save value into a type code and a text, and back. In a list a newline ends each entry,
 * and in a row a tab ends each cell, so the array [[1, 2], [3]] is "AA" with the text
 * "1\t2\t\n3\t\n". Decode chooses its readers by the code alone. Scalars share the code "P", so a
 * number comes back as text, and differs therefore compares scalars of unlike kinds as numbers.
 */
#include "game/save/SaveCodec.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace tovra::SaveCodec {
namespace {

using Kind = SaveValue::Kind;
using Element = SaveValue::Element;

/// What follows "V" or "VV" in a vector's code, in the order of `Element`.
constexpr std::array<std::string_view, 5> kElementCodes = {"I", "S", "B", "N", "UI"};
constexpr double kUintRange = 4294967296.0;

// An array is "AA" as soon as one item is a list, and "A" otherwise, also when it is empty. A
// vector's code joins its depth and its element: a vector of Uint is "VUI", a vector of string
// vectors "VVS".
std::string typeCode(const SaveValue& list) {
  if (list.kind() == Kind::Array) return std::ranges::any_of(list.items(), &SaveValue::isList) ? "AA" : "A";
  const std::string depth = list.kind() == Kind::Vector ? "V" : "VV";
  return depth + std::string(kElementCodes[static_cast<int>(list.element())]);
}

/// What stands in a hole of that list.
SaveValue blankOf(const SaveValue& list) {
  if (list.kind() == Kind::VectorOfVectors) return SaveValue::vector(list.element());
  if (list.kind() == Kind::Array || list.element() == Element::String) return "";
  return list.element() == Element::Boolean ? SaveValue(false) : SaveValue(0);
}

// Undefined items, NaN and the text "undefined" count as holes; null does not, and stays. The
// blank depends on the list: "" in an array, 0 in a numeric vector, an empty vector in a vector of
// vectors.
void fillHoles(SaveValue& list) {
  for (SaveValue& item : list.items()) {
    const bool notANumber = item.kind() == Kind::Number && std::isnan(item.toNumber());
    if (item.kind() == Kind::Undefined || notANumber || item == "undefined") item = blankOf(list);
  }
}

/// The format has two levels; a list below them is flattened with commas.
std::string cellText(const SaveValue& cell) {
  if (!cell.isList()) return cell.kind() == Kind::Null ? "null" : cell.toText();
  std::string text;
  // Unset items leave an empty place between the commas, so the positions of the others hold: 4,
  // null, 6 gives "4,,6". The comma after the last item is then taken off.
  for (const SaveValue& item : cell.items()) text += (item.isSet() ? cellText(item) : "") + ",";
  if (!text.empty()) text.pop_back();
  return text;
}

std::string rowText(SaveValue& row) {
  if (!row.isList()) return cellText(row);
  fillHoles(row);
  std::string text;
  for (const SaveValue& cell : row.items()) text += cellText(cell) + "\t";
  // The last cell keeps its tab, because readPieces drops whatever no terminator ends.
  return text;
}

/// Reads each piece that `terminator` ends. Whatever follows the last one is dropped.
template <class Read>
std::vector<SaveValue> readPieces(const std::string& text, char terminator, Read read) {
  // Empty text gives no items, while a lone terminator gives one empty item. This keeps an empty
  // list apart from a list with one blank in it.
  std::vector<SaveValue> items;
  for (std::size_t from = 0, to; (to = text.find(terminator, from)) != std::string::npos; from = to + 1) {
    items.push_back(read(text.substr(from, to - from)));
  }
  return items;
}

SaveValue readScalar(const std::string& text) {
  return text == "true" || text == "false" ? SaveValue(text == "true") : SaveValue(text);
}

/// Truncates, and wraps into the 32-bit range that starts at `lowest`.
double wrapped(double number, double lowest) {
  if (!std::isfinite(number)) return 0;
  // The remainder takes the sign of the number, so a negative one is moved up by a full range.
  // With lowest 0, -1 becomes 4294967295; with lowest -2147483648, 2147483648 becomes -2147483648.
  const double offset = std::fmod(std::trunc(number) - lowest, kUintRange);
  return lowest + (offset < 0 ? offset + kUintRange : offset);
}

SaveValue readElement(Element element, const std::string& text) {
  const bool absent = text == "null" || text == "undefined";
  // Text that spells no number becomes NaN, which wrapped turns into 0 for Int and Uint. A Number
  // element keeps the NaN until fillHoles replaces it at the next encode.
  const double number = SaveValue(text).asNumber().value_or(std::numeric_limits<double>::quiet_NaN());
  switch (element) {
    case Element::String:
      return absent ? SaveValue(nullptr) : SaveValue(text);
    case Element::Boolean:
      return !(absent || text.empty() || text == "false");
    case Element::Int:
      return wrapped(number, -kUintRange / 2);
    case Element::Uint:
      return wrapped(number, 0);
    case Element::Number:
      break;
  }
  return number;
}

SaveValue readVector(Element element, const std::string& text, char terminator) {
  const auto read = [&](const std::string& piece) { return readElement(element, piece); };
  return SaveValue::vector(element, readPieces(text, terminator, read));
}

}  // namespace

Encoded encode(SaveValue& value) {
  if (!value.isList()) return {"P", value.toText()};
  // Holes are filled before the rows are written, since a missing row of a vector of vectors must
  // already be an empty vector when rowText sees it.
  fillHoles(value);
  std::string text;
  for (SaveValue& row : value.items()) text += rowText(row) + "\n";
  return {typeCode(value), text};
}

SaveValue decode(const Encoded& encoded) {
  auto [type, text] = encoded;
  if (type == "P") return readScalar(text);

  if (const auto pair = text.find("\r\n"); pair != std::string::npos) text.erase(pair, 1);
  if (type == "A") return SaveValue::array(readPieces(text, '\n', readScalar));
  if (type == "AA") {
    const auto readRow = [](const std::string& row) {
      return SaveValue::array(readPieces(row, '\t', readScalar));
    };
    return SaveValue::array(readPieces(text, '\n', readRow));
  }
  // The index serves both as the element and as the place of its code, so kElementCodes and
  // Element must keep the same order.
  for (std::size_t index = 0; index < kElementCodes.size(); ++index) {
    const auto element = static_cast<Element>(index);
    const std::string code = "V" + std::string(kElementCodes[index]);
    const auto readRow = [&](const std::string& row) { return readVector(element, row, '\t'); };
    if (type == code) return readVector(element, text, '\n');
    if (type == "V" + code) return SaveValue::vectorOfVectors(element, readPieces(text, '\n', readRow));
  }
  return {};
}

bool differs(const SaveValue& stored, const SaveValue& live) {
  // Lists, and scalars of one kind, compare strictly. The rest differ unless both sides give the
  // same number: "5" matches 5 and true matches 1, but "abc" never matches 0.
  if (stored.isList() || live.isList() || stored.kind() == live.kind()) return stored != live;
  const auto number = stored.asNumber();
  return !number || number != live.asNumber();
}

}  // namespace tovra::SaveCodec
