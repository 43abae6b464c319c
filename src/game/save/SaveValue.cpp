/*
 * Implements the store's value type: its list factories, its loose conversions and its access by
 * index or key. Reading a missing item or key gives one shared undefined value and changes
 * nothing, while writing by index makes room. The conversions to number all rest on asNumber,
 * which alone decides what counts as one.
 */
#include "game/save/SaveValue.h"

#include <cmath>

#include "game/toolkit/MyUtil.h"
#include "runtime/core/Numbers.h"

namespace tovra {
namespace {

const SaveValue kUndefined;

/// Up to here a real holds every whole number.
constexpr double kLargestExactWhole = 9007199254740992.0;

std::string numberText(double number) {
  // The range is tested so that the cast to a 64-bit integer cannot overflow. Thus 5.0 gives "5",
  // while 0.5 and NaN go to rt::toText.
  const bool whole = std::abs(number) <= kLargestExactWhole && number == std::trunc(number);
  return whole ? std::to_string(static_cast<std::int64_t>(number)) : rt::toText(number);
}

}  // namespace

SaveValue SaveValue::array(std::vector<SaveValue> items) {
  SaveValue list;
  list.kind_ = Kind::Array;
  list.items_ = std::move(items);
  return list;
}

SaveValue SaveValue::vector(Element element, std::vector<SaveValue> items) {
  SaveValue list = array(std::move(items));
  // Set after the inner factory, which has already marked the list as its own kind.
  list.kind_ = Kind::Vector;
  list.element_ = element;
  return list;
}

SaveValue SaveValue::vectorOfVectors(Element element, std::vector<SaveValue> rows) {
  SaveValue list = vector(element, std::move(rows));
  list.kind_ = Kind::VectorOfVectors;
  return list;
}

std::optional<double> SaveValue::asNumber() const {
  if (kind_ == Kind::Number || kind_ == Kind::Boolean) return number_;
  if (kind_ != Kind::Text) return {};
  const std::string text = MyUtil::trim(text_);
  const double number = rt::toNumber(text);
  // A zero counts only if the text is made of signs, zeros and dots: "0.00" is 0, but "abc" is no
  // number.
  if (number == 0 && text.find_first_not_of("+-0.") != std::string::npos) return {};
  return number;
}

int SaveValue::toInt() const { return rt::toInt(toNumber()); }

double SaveValue::toNumber() const { return asNumber().value_or(0); }

std::string SaveValue::toText() const {
  if (kind_ == Kind::Number) return numberText(number_);
  if (kind_ == Kind::Boolean) return number_ != 0 ? "true" : "false";
  // Empty for undefined, null and lists, as only a text value fills it.
  return text_;
}

const SaveValue& SaveValue::at(std::size_t index) const {
  return index < items_.size() ? items_[index] : kUndefined;
}

SaveValue& SaveValue::operator[](std::size_t index) {
  // A scalar's old value is lost here. Writing index 3 of a list of one leaves 1 and 2 undefined,
  // and growth can invalidate references to items taken earlier.
  if (!isList()) *this = array();
  if (index >= items_.size()) items_.resize(index + 1);
  return items_[index];
}

// Compares the element type too, so an empty Int vector and an empty String vector differ. NaN
// does not even equal itself.
bool SaveValue::operator==(const SaveValue& other) const = default;

const SaveValue& SaveData::get(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? kUndefined : found->second;
}

}  // namespace tovra
