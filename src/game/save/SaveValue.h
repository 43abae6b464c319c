// The values of the save store, and the map that holds them by save key (docs/save-data.md).
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovra {

/// Nothing, a scalar, or a list of values. A stored number comes back as text after a restart, so readers
/// convert; a value of the wrong shape converts to 0 or "".
class SaveValue {
 public:
  enum class Kind { Undefined, Null, Number, Text, Boolean, Array, Vector, VectorOfVectors };
  /// What a typed vector holds.
  enum class Element { Int, String, Boolean, Number, Uint };

  SaveValue() = default;
  SaveValue(std::nullptr_t) : kind_(Kind::Null) {}
  SaveValue(double number) : kind_(Kind::Number), number_(number) {}
  SaveValue(int number) : SaveValue(static_cast<double>(number)) {}
  SaveValue(std::int64_t number) : SaveValue(static_cast<double>(number)) {}
  SaveValue(bool flag) : kind_(Kind::Boolean), number_(flag) {}
  SaveValue(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
  SaveValue(const char* text) : SaveValue(std::string(text)) {}

  static SaveValue array(std::vector<SaveValue> items = {});
  static SaveValue vector(Element element, std::vector<SaveValue> items = {});
  static SaveValue vectorOfVectors(Element element, std::vector<SaveValue> rows = {});

  Kind kind() const { return kind_; }
  Element element() const { return element_; }
  /// Neither undefined nor null.
  bool isSet() const { return kind_ > Kind::Null; }
  bool isList() const { return kind_ >= Kind::Array; }

  /// Nothing for a list, for no value, and for text that spells no number. Blank text is 0.
  std::optional<double> asNumber() const;
  int toInt() const;
  double toNumber() const;
  std::string toText() const;

  const std::vector<SaveValue>& items() const { return items_; }
  std::vector<SaveValue>& items() { return items_; }
  /// Undefined beyond the end, and for a value that is no list.
  const SaveValue& at(std::size_t index) const;
  /// For writing: grows the list, leaving holes. A value that is no list first becomes an empty array.
  SaveValue& operator[](std::size_t index);

  /// Strict: 5 and "5" differ.
  bool operator==(const SaveValue& other) const;

 private:
  Kind kind_ = Kind::Undefined;
  Element element_ = Element::Int;
  double number_ = 0;
  std::string text_;
  std::vector<SaveValue> items_;
};

/// `data["opFlg"] = 1;` writes and `data.get("opFlg").toInt()` reads.
class SaveData {
 public:
  /// Undefined for a missing key.
  const SaveValue& get(std::string_view key) const;
  SaveValue& operator[](std::string_view key) { return values_[std::string(key)]; }
  /// Forgets the key for this run only. To delete its row, set it to null.
  void erase(std::string_view key) { values_.erase(std::string(key)); }

  bool empty() const { return values_.empty(); }
  auto begin() { return values_.begin(); }
  auto end() { return values_.end(); }

 private:
  std::map<std::string, SaveValue, std::less<>> values_;
};

}  // namespace tovra
