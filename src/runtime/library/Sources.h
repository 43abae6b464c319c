// The parsed SVG files of the library, and the index of what they offer.
#pragma once

#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "runtime/library/Scanner.h"
#include "runtime/library/Variables.h"

namespace rt::svg {

struct SourceFile;

/// An element as it is written.
struct Element {
  const SourceFile* file = nullptr;
  pugi::xml_node xml;

  /// "file:line".
  std::string where() const;
  /// Throws AssetError.
  [[noreturn]] void fail(const std::string& message) const;
  /// Runs `read`, and reports a SyntaxError as this element's.
  template <class Read>
  auto blame(Read read) const {
    try {
      return read();
    } catch (const SyntaxError& error) {
      fail(error.what());
    }
  }
  /// Applies its `with` and `vars`, and gives the verdict of its `if`.
  bool enter(Variables& variables) const;
};

/// What a name stands for.
struct Offer {
  enum class Kind { Clip, Picture, Drawing };
  struct Turn {
    pugi::xml_node xml;
    Bindings bindings;
  };
  Kind kind;
  Element element;
  /// For a clip or picture: the elements from the root down to it, each with the turn of its `for` that gave
  /// the name.
  std::vector<Turn> path;
};

using Offers = std::map<std::string, Offer, std::less<>>;

struct SourceFile {
  /// Throws AssetError if the text is not well-formed.
  SourceFile(std::string path, std::string text);
  std::string where(std::ptrdiff_t offset) const;

  std::string path;
  std::string text;  ///< the document is parsed in place, and points into it
  std::vector<int> lineStarts;
  pugi::xml_document document;
  Offers privateIds;
};

class Sources {
 public:
  explicit Sources(const std::string& folder);

  /// Notes the file's private ids in it, and adds all else that it offers to `offers`.
  static void index(SourceFile& file, Offers& offers);

  const Offers& offers() const { return offers_; }
  /// Null for an unknown name. A name that is written in a file may be one of that file's private ids.
  const Offer* find(std::string_view name, const SourceFile* writtenIn = nullptr) const;

 private:
  std::vector<std::unique_ptr<SourceFile>> files_;
  Offers offers_;
};

}  // namespace rt::svg
