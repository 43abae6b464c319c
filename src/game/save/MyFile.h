// A file of save values in the app's private folder, for what is not worth a database.
#pragma once

#include <string>

#include "game/save/SaveValue.h"

namespace tovra {

/// Values come back as they do from the save store.
class MyFile {
 public:
  explicit MyFile(const std::string& name);

  /// Replaces the file, or adds to its end. False if it could not be written.
  bool write_new(SaveValue obj) const;
  bool write_append(SaveValue obj) const;
  /// The first value; null if there is none.
  SaveValue read() const;
  void _delete() const;
  bool exists() const;

 private:
  std::string path_;
};

}  // namespace tovra
