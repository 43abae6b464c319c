/*
 * Reads numbers, words and tokens from the front of a text, and builds the parsers for whole
 * values on that. A scanner only moves forward, and passes white space whenever it peeks. A failed
 * read takes nothing but white space, so the caller can try something else. The parsers finally
 * check that nothing is left over, and throw if something is.
 */
#include "runtime/library/Scanner.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

namespace rt::svg {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; }
bool isLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void reject(std::string_view text, const char* expected) {
  throw SyntaxError('"' + std::string(text) + "\" is not " + expected);
}

std::optional<Matrix> transformStep(std::string_view kind, const std::vector<double>& n) {
  const size_t count = n.size();
  if (kind == "matrix" && count == 6) return Matrix{n[0], n[1], n[2], n[3], n[4], n[5]};
  if (kind == "translate" && (count == 1 || count == 2)) return translation(n[0], count == 2 ? n[1] : 0);
  if (kind == "scale" && (count == 1 || count == 2)) return scaling(n[0], n.back());
  if (kind == "rotate" && count == 1) return rotation(n[0]);
  // Brings the given centre to the origin, turns there, and shifts back.
  if (kind == "rotate" && count == 3)
    return translation(n[1], n[2]) * rotation(n[0]) * translation(-n[1], -n[2]);
  if (kind == "skewX" && count == 1) return Matrix{.c = std::tan(radians(n[0]))};
  if (kind == "skewY" && count == 1) return Matrix{.b = std::tan(radians(n[0]))};
  return std::nullopt;
}

}  // namespace

char Scanner::peek() {
  while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
  return rest_.empty() ? '\0' : rest_.front();
}

bool Scanner::take(std::string_view token) {
  // peek must run first: it drops the white space, so that starts_with looks at the right place.
  // The token must not be empty.
  if (peek() != token.front() || !rest_.starts_with(token)) return false;
  rest_.remove_prefix(token.size());
  return true;
}

std::string_view Scanner::word() {
  if (!isLetter(peek())) return {};
  size_t length = 1;
  while (length < rest_.size() && (isLetter(rest_[length]) || isDigit(rest_[length]))) ++length;
  const std::string_view found = rest_.substr(0, length);
  rest_.remove_prefix(length);
  return found;
}

std::optional<double> Scanner::number() {
  // from_chars accepts no leading plus, so it is stepped over here.
  const size_t sign = peek() == '+' ? 1 : 0;
  double value = 0;
  // Stops where the number can go no further, so "10-5" gives 10 and then -5, and "2em" leaves
  // "em".
  const auto [end, error] = std::from_chars(rest_.data() + sign, rest_.data() + rest_.size(), value);
  // from_chars also reads "inf" and "nan", hence the test for a finite value.
  if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  rest_.remove_prefix(end - rest_.data());
  return value;
}

std::optional<double> Scanner::listed() {
  const auto value = number();
  // The comma is optional, so "1,2" and "1 2" give the same list, but a second comma in a row ends
  // it.
  if (value) take(",");
  return value;
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

// The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> split(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    // With no separator left, the rest of the text is the last piece.
    const size_t end = std::min(text.find_first_of(separators), text.size());
    if (const auto piece = trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

int parseWhole(std::string_view text) {
  constexpr double kLargest = 1e9;
  const double value = parseNumber(text);
  // The limit keeps the cast within an int. "3.0" and "3px" pass, "3.5" does not.
  if (value != std::floor(value) || std::abs(value) > kLargest) reject(text, "a whole number");
  return static_cast<int>(value);
}

double parseNumber(std::string_view text) {
  Scanner scanner(text);
  const auto value = scanner.number();
  scanner.take("px");
  if (!value || !scanner.done()) reject(text, "a number");
  return *value;
}

// An empty text gives an empty list, not an error.
std::vector<double> parseNumbers(std::string_view text) {
  Scanner scanner(text);
  std::vector<double> values;
  while (const auto value = scanner.listed()) values.push_back(*value);
  if (!scanner.done()) reject(text, "a list of numbers");
  return values;
}

Matrix parseTransform(std::string_view text) {
  Scanner scanner(text);
  Matrix matrix;
  while (!scanner.done()) {
    const std::string_view kind = scanner.word();
    const bool opened = scanner.take("(");
    std::vector<double> values;
    while (const auto value = scanner.listed()) values.push_back(*value);
    const auto step = transformStep(kind, values);
    if (!opened || !scanner.take(")") || !step) reject(text, "a transform");
    // Multiplying on the right makes the last step written act first: "translate(10) scale(2)"
    // takes x = 3 to 6 and then to 16.
    matrix = matrix * *step;
    scanner.take(",");
  }
  return matrix;
}

double radians(double degrees) { return degrees * (std::numbers::pi / 180); }
Matrix translation(double x, double y) { return {.tx = x, .ty = y}; }
Matrix scaling(double x, double y) { return {.a = x, .d = y}; }

Matrix rotation(double degrees) {
  double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
  if (std::fmod(degrees, 90) == 0) {  // Quarter turns keep bounds exact.
    sine = std::round(sine);
    cosine = std::round(cosine);
  }
  // A positive angle turns the x axis towards the y axis: at 90 degrees (1, 0) goes to (0, 1).
  return {cosine, sine, -sine, cosine};
}

}  // namespace rt::svg
