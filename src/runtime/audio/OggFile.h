// An Ogg Vorbis file, decoded a little at a time so that even a long piece starts at once.
#pragma once

#include <memory>
#include <optional>
#include <string>

struct OggVorbis_File;

namespace rt {

class OggFile {
 public:
  struct Frame {
    float left = 0, right = 0;
  };

  /// Null if the file is missing or is no Ogg Vorbis file.
  static std::unique_ptr<OggFile> open(const std::string& path);
  ~OggFile();

  int sampleRate() const;
  /// In milliseconds.
  double length() const;
  void seek(double milliseconds);
  /// Nothing at the end of the file.
  std::optional<Frame> next();

 private:
  explicit OggFile(std::unique_ptr<OggVorbis_File> file);

  std::unique_ptr<OggVorbis_File> file_;
  const float* left_ = nullptr;
  const float* right_ = nullptr;
  long decoded_ = 0;  ///< frames still unread at `left_` and `right_`
  bool ended_ = false;
};

}  // namespace rt
