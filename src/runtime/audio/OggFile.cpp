/*
 * Reads Vorbis files through vorbisfile, which decodes a block at a time, while `next` hands out
 * single frames from that block and fetches another once it is used up.
 */
#include "runtime/audio/OggFile.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace rt {

std::unique_ptr<OggFile> OggFile::open(const std::string& path) {
  auto file = std::make_unique<OggVorbis_File>();
  // A failed open leaves nothing for ov_clear to release, so the bare struct is simply dropped.
  if (ov_fopen(path.c_str(), file.get()) != 0) return nullptr;
  return std::unique_ptr<OggFile>(new OggFile(std::move(file)));
}

OggFile::OggFile(std::unique_ptr<OggVorbis_File> file) : file_(std::move(file)) {}

OggFile::~OggFile() { ov_clear(file_.get()); }

int OggFile::sampleRate() const { return static_cast<int>(ov_info(file_.get(), -1)->rate); }

double OggFile::length() const {
  return static_cast<double>(ov_pcm_total(file_.get(), -1)) * 1000 / sampleRate();
}

void OggFile::seek(double milliseconds) {
  // The frames still unread belong to the old place, and their pointers lead into vorbisfile's own
  // buffer, which the seek may discard.
  decoded_ = 0;
  ended_ = ov_time_seek(file_.get(), milliseconds / 1000) != 0;
}

std::optional<OggFile::Frame> OggFile::next() {
  constexpr int kFramesAtOnce = 1024;
  while (decoded_ == 0 && !ended_) {
    float** channels = nullptr;
    const long count = ov_read_float(file_.get(), &channels, kFramesAtOnce, nullptr);
    if (count == OV_HOLE) continue;
    // Zero is the end of the file and a negative count an error; both end the reading until a seek
    // succeeds. A hole is merely a gap in the data and is skipped above.
    ended_ = count <= 0;
    if (ended_) break;
    decoded_ = count;
    left_ = channels[0];
    // A mono file is heard on both sides; channels beyond the second are ignored.
    right_ = channels[ov_info(file_.get(), -1)->channels > 1 ? 1 : 0];
  }
  if (ended_) return std::nullopt;
  --decoded_;
  return Frame{*left_++, *right_++};
}

}  // namespace rt
