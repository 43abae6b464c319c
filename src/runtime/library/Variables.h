// The variables of the clip format, and the attributes that set and test them. Faults are SyntaxErrors.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt::svg {

using Bindings = std::vector<std::pair<std::string, std::string>>;

class Variables {
 public:
  /// Forgets, when it ends, what was set while it lived.
  class Scope {
   public:
    explicit Scope(Variables& variables) : bindings_(variables.bindings_), size_(bindings_.size()) {}
    ~Scope() { bindings_.resize(size_); }

   private:
    Bindings& bindings_;
    size_t size_;
  };

  const std::string* find(std::string_view name) const;
  /// Replaces `$name` and `${arithmetic}`.
  std::string substitute(std::string_view text) const;

  void set(const Bindings& bindings);
  /// The values of `with`, `vars`, `if` and `for`.
  void set(std::string_view assignments);
  void setDefaults(std::string_view assignments);
  bool holds(std::string_view condition) const;
  std::vector<Bindings> turns(std::string_view loop) const;

 private:
  Bindings bindings_;  ///< innermost last
};

}  // namespace rt::svg
