/*
 * Loads the SVG files under a folder, parses them in place and records the names that they give.
 * The indexer walks each file from its root, files an id as private or shared, and runs the loops
 * around a clip or picture to learn its names. A lookup then tries the private ids of the file
 * that asks, if one is given, before the shared names.
 */
#include "runtime/library/Sources.h"

#include <algorithm>
#include <filesystem>

#include "runtime/core/AssetError.h"
#include "runtime/storage/Files.h"

namespace rt::svg {
namespace {

class Indexer {
 public:
  Indexer(SourceFile& file, Offers& offers) : file_(file), offers_(offers) {}

  void visit(pugi::xml_node xml) {
    path_.push_back({xml, {}});
    for (const pugi::xml_attribute attribute : xml.attributes()) {
      const std::string_view name = attribute.name();
      if (name == "id") {
        const std::string id = attribute.value();
        // An id with a dot is shared; one without stays private to its file. Ids are taken as
        // written, with no variables replaced.
        add(id.find('.') == std::string::npos ? file_.privateIds : offers_, id,
            {Offer::Kind::Drawing, {&file_, xml}});
      } else if (name == "clip" || name == "picture") {
        addEachTurn(name == "clip" ? Offer::Kind::Clip : Offer::Kind::Picture, attribute.value(), 0);
      }
    }
    for (const pugi::xml_node child : xml.children()) {
      if (child.type() == pugi::node_element) visit(child);
    }
    path_.pop_back();
  }

 private:
  static void add(Offers& offers, const std::string& name, const Offer& offer) {
    // try_emplace leaves the earlier offer in place, so the error can name both positions. A loop
    // whose turns give the same name twice fails here too.
    const auto [place, added] = offers.try_emplace(name, offer);
    if (!added) offer.element.fail('"' + name + "\" is already given at " + place->second.element.where());
  }

  /// Runs the loops around the current element, from `depth` inwards, to learn every name that it takes.
  void addEachTurn(Offer::Kind kind, std::string_view name, size_t depth) {
    const Element element{&file_, path_[depth].xml};
    element.blame([&] {
      const pugi::xml_attribute loop = element.xml.attribute("for");
      // An element without a loop counts as one turn with no bindings. Nested loops multiply: 2
      // turns around 3 give 6 names.
      for (const Bindings& turn : loop ? variables_.turns(loop.value()) : std::vector<Bindings>(1)) {
        const Variables::Scope scope(variables_);
        variables_.set(turn);
        // Must be stored before going deeper, since the offer at the end copies the whole path.
        path_[depth].bindings = turn;
        // A turn whose condition fails offers no names, nor does anything inside it.
        if (!element.enter(variables_)) continue;
        if (depth + 1 < path_.size()) {
          addEachTurn(kind, name, depth + 1);
        } else {
          add(offers_, variables_.substitute(name), {kind, element, path_});
        }
      }
    });
  }

  SourceFile& file_;
  Offers& offers_;
  std::vector<Offer::Turn> path_;
  Variables variables_;
};

std::vector<std::string> svgFilesUnder(const std::string& folder) {
  std::vector<std::string> paths;
  try {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (entry.path().extension() == ".svg") paths.push_back(entry.path().string());
    }
  } catch (const std::filesystem::filesystem_error& error) {
    throw AssetError(folder + ": " + error.code().message());
  }
  // Directory order is unspecified; sorting fixes the order of indexing, and so which of two
  // duplicates is reported.
  std::ranges::sort(paths);
  return paths;
}

std::string contentOf(const std::string& path) {
  auto text = files::read(path);
  if (!text) throw AssetError(path + ": cannot be read");
  return std::move(*text);
}

}  // namespace

std::string Element::where() const { return file->where(xml.offset_debug()); }

void Element::fail(const std::string& message) const { throw AssetError(where() + ": " + message); }

bool Element::enter(Variables& variables) const {
  // The order matters: the condition comes last, so that it sees what the two attributes above it
  // have set.
  if (const auto with = xml.attribute("with")) variables.set(with.value());
  if (const auto defaults = xml.attribute("vars")) variables.setDefaults(defaults.value());
  const auto condition = xml.attribute("if");
  return !condition || variables.holds(condition.value());
}

SourceFile::SourceFile(std::string filePath, std::string content)
    : path(std::move(filePath)), text(std::move(content)), lineStarts{0} {
  // Line starts must be noted before parsing, which writes into the text. The error below already
  // needs them.
  for (size_t end = 0; (end = text.find('\n', end)) != std::string::npos;) lineStarts.push_back(++end);
  const auto result =
      document.load_buffer_inplace(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) throw AssetError(where(result.offset) + ": " + result.description());
}

std::string SourceFile::where(std::ptrdiff_t offset) const {
  return path + ':' + std::to_string(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin());
}

Sources::Sources(const std::string& folder) {
  for (const std::string& path : svgFilesUnder(folder)) {
    // Each file has its own allocation, so growing the list does not move a file that offers point
    // to.
    index(*files_.emplace_back(std::make_unique<SourceFile>(path, contentOf(path))), offers_);
  }
}

void Sources::index(SourceFile& file, Offers& offers) {
  Indexer(file, offers).visit(file.document.document_element());
}

const Offer* Sources::find(std::string_view name, const SourceFile* writtenIn) const {
  if (writtenIn) {
    if (const auto own = writtenIn->privateIds.find(name); own != writtenIn->privateIds.end())
      return &own->second;
  }
  const auto shared = offers_.find(name);
  return shared == offers_.end() ? nullptr : &shared->second;
}

}  // namespace rt::svg
