/*
 * Pins the text format in which a SaveValue is stored: a type code and a string for each row. One
 * table encodes values and decodes the rows again, a second test feeds decode rows that encode
 * would not produce, and the last checks how differs compares a stored value with a live one.
 */
#include "game/save/SaveCodec.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tovra {
namespace {

using Element = SaveValue::Element;
const SaveValue hole;

template <class... Items>
SaveValue list(Items... items) {
  return SaveValue::array(std::vector<SaveValue>{SaveValue(items)...});
}

TEST(SaveCodec, WritesEachShapeAndReadsItBack) {
  const auto ints = SaveValue::vector(Element::Int, {1, -2});
  const auto texts = SaveValue::vector(Element::String, {"a", nullptr});
  const auto rows = SaveValue::vectorOfVectors(Element::Int, {ints, SaveValue::vector(Element::Int)});
  struct Case {
    SaveValue value;
    SaveCodec::Encoded row;
    // Decoding is not an exact inverse. Numbers return as text while true stays a boolean, in a
    // plain list too. In nested lists a tab ends each inner item and a line break each row, so the
    // bare 7 without a tab reads back as an empty list.
    SaveValue readBack;
  } cases[] = {
      {3, {"P", "3"}, "3"},
      {0.25, {"P", "0.25"}, "0.25"},
      {std::int64_t{1'700'000'000'000}, {"P", "1700000000000"}, "1700000000000"},
      {true, {"P", "true"}, true},
      {"ネコ\n\t", {"P", "ネコ\n\t"}, "ネコ\n\t"},
      {list(), {"A", ""}, list()},
      {list(hole, "3", 5, true), {"A", "\n3\n5\ntrue\n"}, list("", "3", "5", true)},
      {list(nullptr, NAN, "undefined"), {"A", "null\n\n\n"}, list("null", "", "")},
      {list(list(1, 2), list(), 7), {"AA", "1\t2\t\n\n7\n"}, list(list("1", "2"), list(), list())},
      {list(hole, list(hole, 0)), {"AA", "\n\t0\t\n"}, list(list(), list("", "0"))},
      {list(list(list(1, 2))), {"AA", "1,2\t\n"}, list(list("1,2"))},
      {ints, {"VI", "1\n-2\n"}, ints},
      {texts, {"VS", "a\nnull\n"}, texts},
      {SaveValue::vector(Element::Number, {NAN}), {"VN", "0\n"}, SaveValue::vector(Element::Number, {0})},
      {rows, {"VVI", "1\t-2\t\n\n"}, rows},
  };
  for (auto& [value, row, readBack] : cases) {
    SCOPED_TRACE(row.type + " " + row.value);
    EXPECT_EQ(SaveCodec::encode(value), row);
    EXPECT_EQ(SaveCodec::decode(row), readBack);
  }
}

TEST(SaveCodec, ReadsRowsThatItWouldNotWrite) {
  using SaveCodec::decode;
  // What follows the last line break is dropped, and only the first carriage return goes, so b
  // keeps its own.
  EXPECT_EQ(decode({"A", "a\r\nb\r\nunended"}), list("a", "b\r"));
  // Integers wrap to 32 bits, fractions are cut towards zero and text becomes 0: 2147483648 gives
  // -2147483648 and -1.9 gives -1.
  EXPECT_EQ(decode({"VI", "2147483648\n-1.9\nx\n"}), SaveValue::vector(Element::Int, {-2147483648.0, -1, 0}));
  EXPECT_EQ(decode({"VUI", "-1\n"}), SaveValue::vector(Element::Uint, {4294967295.0}));
  EXPECT_EQ(decode({"VB", "null\n\nno\n"}), SaveValue::vector(Element::Boolean, {false, false, true}));
  EXPECT_TRUE(std::isnan(decode({"VN", "x\n"}).at(0).toNumber()));
  EXPECT_FALSE(decode({"?", "1"}).isSet());
}

TEST(SaveCodec, ComparesScalarsLooselyAndListsStrictly) {
  const std::pair<SaveValue, SaveValue> same[] = {{"5", 5}, {"", 0}, {" 1 ", true}, {list(1), list(1)}};
  // 5 and 5.0 differ because two strings are compared as text. A string against a number or
  // boolean is compared as a number, and the text true is none.
  const std::pair<SaveValue, SaveValue> changed[] = {{"x", 0},  {"5", "5.0"}, {list("1"), list(1)},
                                                     {hole, 0}, {"", list()}, {"true", true}};
  for (const auto& [stored, live] : same) EXPECT_FALSE(SaveCodec::differs(stored, live)) << stored.toText();
  for (const auto& [stored, live] : changed) EXPECT_TRUE(SaveCodec::differs(stored, live)) << stored.toText();
}

}  // namespace
}  // namespace tovra
