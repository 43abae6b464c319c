// Addresses, percent-encoding and URL-encoded variables.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

/// Escapes every byte but letters, digits and "-_.~".
std::string urlEncode(std::string_view text);
/// Also turns "+" into a blank. A "%" that starts no escape stands for itself.
std::string urlDecode(std::string_view text);

/// The name=value pairs of a query or a form, in order.
class UrlVariables {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  UrlVariables() = default;
  UrlVariables(std::initializer_list<Pairs::value_type> pairs) : pairs_(pairs) {}

  /// Skips empty pairs, as in "&a=1". Gives nothing if a pair has no "=".
  static std::optional<UrlVariables> parse(std::string_view text);
  std::string encode() const;

  void set(std::string_view name, std::string value);
  bool has(std::string_view name) const;
  /// "" for a name that is not there.
  std::string get(std::string_view name) const;
  const Pairs& pairs() const { return pairs_; }

 private:
  Pairs pairs_;
};

/// The parts of an http or https address, still encoded.
struct Url {
  std::string scheme;  ///< in lower case, as is the host
  std::string host;    ///< with its port, if it names one
  std::string path;    ///< at least "/"
  std::string query;   ///< what follows the first "?"

  /// Gives nothing for another scheme, for no host, and for control characters.
  static std::optional<Url> parse(std::string_view text);
};

/// The whole address that a link on the page at `base` leads to.
std::string resolveUrl(std::string_view base, std::string_view reference);

}  // namespace rt
