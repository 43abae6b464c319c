/*
 * Holds the variables in force as one list of names and texts, and works out the attributes that
 * use them. Lookups run from the back, so a later binding hides an earlier one of the same name,
 * and a Scope undoes bindings by cutting the list back to its old length. The text form of set,
 * setDefaults, holds and turns all build on substitute, which puts in values by name or passes
 * what stands between braces to Arithmetic, which reads names from the same list.
 */
#include "runtime/library/Variables.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "runtime/library/Scanner.h"

namespace rt::svg {
namespace {

constexpr int kMostTurns = 10000;
constexpr int kDeepestArithmetic = 64;

const std::string& valueOf(const Variables& variables, std::string_view name) {
  const std::string* value = variables.find(name);
  if (!value) throw SyntaxError("unknown variable $" + std::string(name));
  return *value;
}

double fixedRandom(double n) {
  const double noise = std::sin(n * 12.9898 + 78.233) * 43758.5453;
  return noise - std::floor(noise);
}

/// Evaluates what stands between `${` and `}`, by recursive descent.
class Arithmetic {
 public:
  // The text is only viewed and must outlive the evaluator. depth carries on the count of the
  // evaluator that met a variable, so a variable whose value names itself fails at
  // kDeepestArithmetic instead of recursing for ever.
  Arithmetic(std::string_view text, const Variables& variables, int depth = 0)
      : text_(text), scanner_(text), variables_(variables), depth_(depth) {}

  double evaluate() {
    const double value = comparison();
    // Text left over is a fault, and so is an infinite or undefined result, such as that of 1/0.
    if (!scanner_.done() || !std::isfinite(value)) fail();
    return value;
  }

 private:
  [[noreturn]] void fail() const { throw SyntaxError("cannot work out \"" + std::string(text_) + '"'); }

  // Gives 1 or 0 if there is a comparison. It takes one at most, so 1<2<3 fails on what is left;
  // brackets allow more.
  double comparison() {
    const double left = sum();
    if (scanner_.take("==")) return left == sum();
    if (scanner_.take("!=")) return left != sum();
    // The longer signs come first, or "<" would match the start of "<=" and leave the "=" behind.
    if (scanner_.take("<=")) return left <= sum();
    if (scanner_.take(">=")) return left >= sum();
    if (scanner_.take("<")) return left < sum();
    if (scanner_.take(">")) return left > sum();
    return left;
  }

  double sum() {
    for (double value = product();;) {
      if (scanner_.take("+")) {
        value += product();
      } else if (scanner_.take("-")) {
        value -= product();
      } else {
        return value;
      }
    }
  }

  double product() {
    for (double value = factor();;) {
      if (scanner_.take("*")) {
        value *= factor();
      } else if (scanner_.take("//")) {
        value = std::floor(value / factor());
      } else if (scanner_.take("/")) {
        value /= factor();
      } else if (scanner_.take("%")) {
        const double divisor = factor();
        value = std::fmod(value, divisor);
        // fmod takes the sign of the value; this gives the result the sign of the divisor, so -1 %
        // 4 is 3, in step with the floor in //.
        if (value != 0 && (value < 0) != (divisor < 0)) value += divisor;
      } else {
        return value;
      }
    }
  }

  double factor() {
    if (++depth_ > kDeepestArithmetic) fail();
    // A sign applies to the whole power after it, so -2**2 is -4. The exponent is itself a factor,
    // so powers group from the right: 2**3**2 is 2**9, or 512.
    double value = scanner_.take("-") ? -factor() : scanner_.take("+") ? factor() : atom();
    if (scanner_.take("**")) value = std::pow(value, factor());
    --depth_;
    return value;
  }

  double atom() {
    const std::string_view name = scanner_.word();
    if (scanner_.take("(")) return call(name);
    // A variable's value is worked out as an expression of its own, as if in brackets: with n set
    // to 1+2, n*2 is 6.
    if (!name.empty()) return Arithmetic(valueOf(variables_, name), variables_, depth_).evaluate();
    const auto value = scanner_.number();
    if (!value) fail();
    return *value;
  }

  /// Plain brackets are a call with no name.
  double call(std::string_view name) {
    const double x = comparison();
    const bool takesTwo = name == "min" || name == "max";
    if (takesTwo && !scanner_.take(",")) fail();
    const double y = takesTwo ? comparison() : 0;
    if (!scanner_.take(")")) fail();
    if (name.empty()) return x;
    if (name == "floor") return std::floor(x);
    if (name == "sin") return std::sin(radians(x));
    if (name == "cos") return std::cos(radians(x));
    if (name == "rand") return fixedRandom(x);
    if (name == "abs") return std::abs(x);
    if (name == "sqrt") return std::sqrt(x);
    if (name == "min") return std::min(x, y);
    if (name == "max") return std::max(x, y);
    fail();
  }

  std::string_view text_;
  Scanner scanner_;
  const Variables& variables_;
  int depth_;
};

/// At most four decimals and six digits.
std::string rounded(double value) {
  char digits[32];
  // Adding 0.0 turns a negative zero into a plain one, so a tiny negative value is written as 0
  // and not as -0.
  const double near = std::nearbyint(value * 1e4) / 1e4 + 0.0;
  return {digits, std::to_chars(digits, std::end(digits), near, std::chars_format::general, 6).ptr};
}

std::pair<std::string_view, std::string_view> sidesOf(std::string_view assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) throw SyntaxError('"' + std::string(assignment) + "\" lacks an =");
  return {trim(assignment.substr(0, equals)), trim(assignment.substr(equals + 1))};
}

std::vector<std::string> loopValues(std::string_view list) {
  std::vector<std::string> values;
  const size_t dots = list.find("..");
  // A comma makes it a list even if dots occur in it. A range includes both ends, and one that
  // runs backwards gives no values.
  if (dots != std::string_view::npos && list.find(',') == std::string_view::npos) {
    const int first = parseWhole(list.substr(0, dots)), last = parseWhole(list.substr(dots + 2));
    // The difference is one less than the number of turns, so 1..10000 is just allowed and
    // 0..10000 is not.
    if (last - first >= kMostTurns) throw SyntaxError("too many turns in \"" + std::string(list) + '"');
    for (int i = first; i <= last; ++i) values.push_back(std::to_string(i));
    return values;
  }
  // Going on while start equals the size keeps empty values: "a," gives "a" and an empty one, and
  // an empty list gives a single empty value.
  for (size_t start = 0; start <= list.size();) {
    const size_t end = std::min(list.find(',', start), list.size());
    values.emplace_back(trim(list.substr(start, end - start)));
    start = end + 1;
  }
  return values;
}

}  // namespace

// The pointer leads into bindings_, so it holds only until a binding is added or a Scope ends.
const std::string* Variables::find(std::string_view name) const {
  for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
    if (binding->first == name) return &binding->second;
  }
  return nullptr;
}

// Makes a single pass: a value that is put in is not searched for further $ signs.
std::string Variables::substitute(std::string_view text) const {
  std::string result;
  for (size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('{')) {
      const size_t end = text.find('}');
      if (end == std::string_view::npos) throw SyntaxError("${ is not closed");
      const std::string_view inside = text.substr(1, end - 1);
      // A plain name in braces is put in as its text, unrounded, so a value of 007 stays 007. Only
      // what is no variable's name goes to Arithmetic.
      const std::string* value = find(inside);
      result += value ? *value : rounded(Arithmetic(inside, *this).evaluate());
      text.remove_prefix(end + 1);
    } else if (const auto name = Scanner(text).word(); !name.empty() && text.starts_with(name)) {
      result += valueOf(*this, name);
      text.remove_prefix(name.size());
    } else {
      result += '$';
    }
  }
  return result += text;
}

// Adds instead of overwriting, so that hidden values come back when a Scope ends.
void Variables::set(const Bindings& bindings) {
  bindings_.insert(bindings_.end(), bindings.begin(), bindings.end());
}

void Variables::set(std::string_view assignments) {
  // The whole text is substituted before any of it is set, so with a at 1, "a=2;b=$a" sets b to 1.
  const std::string text = substitute(assignments);
  for (const auto assignment : split(text, ";")) bindings_.emplace_back(sidesOf(assignment));
}

void Variables::setDefaults(std::string_view assignments) {
  for (const auto assignment : split(assignments, ";")) {
    const auto [name, value] = sidesOf(assignment);
    // Here each value is substituted in its turn, so a default may use one before it: "w=10;h=$w"
    // sets h to 10. Names already bound are passed over and their defaults not worked out.
    if (!find(name)) bindings_.emplace_back(name, substitute(value));
  }
}

bool Variables::holds(std::string_view condition) const {
  const std::string text = substitute(condition);
  // This must come before the test for a single =, which "!=" also contains. Sides are compared as
  // text, so 1.0 and 1 differ.
  if (const size_t at = text.find("!="); at != std::string::npos) {
    return trim(text.substr(0, at)) != trim(text.substr(at + 2));
  }
  // A condition without a sign fails if empty or 0, which fits the 1 or 0 that a comparison in
  // braces leaves.
  if (text.find('=') == std::string::npos) return !text.empty() && text != "0";
  const auto [left, right] = sidesOf(text);
  return left == right;
}

std::vector<Bindings> Variables::turns(std::string_view loop) const {
  const std::string text = substitute(loop);
  const auto [left, right] = sidesOf(text);
  const auto names = split(left, ",");
  std::vector<Bindings> turns;
  for (const std::string& value : loopValues(right)) {
    // index counts from 0 and is put first, so a loop variable that is also called index hides it.
    Bindings turn{{"index", std::to_string(turns.size())}};
    // Several names share out the words of one value: "x,y=1 2,3 4" gives x=1 y=2, then x=3 y=4. A
    // single name gets the value whole, spaces included. Names without a word stay unset, and
    // surplus words are dropped.
    const auto values = names.size() > 1 ? split(value) : std::vector<std::string_view>{value};
    for (size_t i = 0; i < std::min(names.size(), values.size()); ++i) turn.emplace_back(names[i], values[i]);
    turns.push_back(std::move(turn));
  }
  return turns;
}

}  // namespace rt::svg
