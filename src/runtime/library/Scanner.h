// Small tools for reading attribute values.
#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "runtime/display/Geometry.h"

namespace rt::svg {

/// A fault in a value. Whoever knows the element turns it into an AssetError with the file and line.
class SyntaxError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a text from left to right, passing over white space.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool done() { return peek() == '\0'; }
  char peek();
  /// Passes `token` if it comes next.
  bool take(std::string_view token);
  /// Letters, digits and underscores; empty if no letter or underscore comes next.
  std::string_view word();
  std::optional<double> number();
  /// A number of a list, with the comma after it.
  std::optional<double> listed();

 private:
  std::string_view rest_;
};

std::string_view trim(std::string_view text);
/// The pieces between any of the separators, trimmed. Empty pieces are left out.
std::vector<std::string_view> split(std::string_view text, std::string_view separators = " \t\r\n");

/// These throw SyntaxError unless the whole text is what they read.
int parseWhole(std::string_view text);
double parseNumber(std::string_view text);
std::vector<double> parseNumbers(std::string_view text);
Matrix parseTransform(std::string_view text);

double radians(double degrees);
Matrix translation(double x, double y);
Matrix rotation(double degrees);
Matrix scaling(double x, double y);

}  // namespace rt::svg
