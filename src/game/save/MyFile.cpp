/*
 * Keeps save values in a file as one URL-encoded line each, holding the type and the text that
 * `SaveCodec` gives.
 */
#include "game/save/MyFile.h"

#include "game/save/SaveCodec.h"
#include "runtime/App.h"
#include "runtime/net/Url.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/Storage.h"

namespace tovra {
namespace {

/// One line, whatever the value holds.
std::string record(SaveValue& value) {
  const auto [type, text] = SaveCodec::encode(value);
  return rt::UrlVariables{{"type", type}, {"value", text}}.encode() + "\n";
}

}  // namespace

MyFile::MyFile(const std::string& name) : path_(rt::app().storage().privatePath(name)) {}

bool MyFile::write_new(SaveValue obj) const { return rt::files::write(path_, record(obj)); }

bool MyFile::write_append(SaveValue obj) const {
  const auto before = exists() ? rt::files::read(path_) : "";
  // Appending rewrites the whole file. If an existing file cannot be read, nothing is written, so
  // its records are not replaced by the new one alone.
  return before && rt::files::write(path_, *before + record(obj));
}

SaveValue MyFile::read() const {
  const std::string text = rt::files::read(path_).value_or("");
  // Encoding escapes line breaks within a value, so the first one ends the first record. Without
  // any, `substr` takes the whole text.
  const auto first = rt::UrlVariables::parse(text.substr(0, text.find('\n')));
  if (!first || !first->has("type")) return nullptr;
  return SaveCodec::decode({first->get("type"), first->get("value")});
}

void MyFile::_delete() const { rt::files::remove(path_); }

bool MyFile::exists() const { return rt::files::exists(path_); }

}  // namespace tovra
