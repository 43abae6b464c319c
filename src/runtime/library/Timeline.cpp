/*
 * Turns the text attributes of a clip and its children into labels, actions, spans of frames and
 * keyed tracks. Each reader splits its attribute at separators, hands the pieces to the small
 * parsers above it, and runs inside blame, since those parsers throw a bare SyntaxError.
 * readTracks gathers keys through addKey, which leaves every track sorted by frame and never
 * empty; transformTracks counts on both when it later alters finished tracks in place.
 */
#include "runtime/library/Timeline.h"

#include <algorithm>
#include <limits>

namespace rt::svg {
namespace {

using Property = Track::Property;
using Kind = Layout::Action::Kind;

constexpr int kMostFrames = 100000;

// The first choice with that name wins. An unknown name throws, and what tells the reader which
// kind of word was expected.
template <class T>
T named(std::string_view name, const char* what,
        std::initializer_list<std::pair<std::string_view, T>> choices) {
  for (const auto& choice : choices) {
    if (choice.first == name) return choice.second;
  }
  throw SyntaxError(std::string("unknown ") + what + " \"" + std::string(name) + '"');
}

// Cuts at the first separator only, so "a=b=c" gives "a" and "b=c". Either side may be empty,
// which readShown uses for a range without an end.
std::pair<std::string_view, std::string_view> around(char separator, std::string_view text) {
  const size_t at = text.find(separator);
  if (at == std::string_view::npos) throw SyntaxError('"' + std::string(text) + "\" lacks its " + separator);
  return {text.substr(0, at), text.substr(at + 1)};
}

// Frames count from 1. Callers that are not given the clip's length, such as readShown and
// readTracks, fall back on kMostFrames as the bound.
int parseFrame(std::string_view text, int frames = kMostFrames) {
  const int frame = parseWhole(text);
  if (frame < 1 || frame > frames) {
    throw SyntaxError("frame " + std::string(text) + " is not in 1.." + std::to_string(frames));
  }
  return frame;
}

Layout::Action parseAction(int frame, std::string_view word, const Layout& layout) {
  if (!word.starts_with("goto=")) {
    return {frame, named<Kind>(word, "action",
                               {{"stop", Kind::Stop},
                                {"hide", Kind::Hide},
                                {"remove", Kind::Remove},
                                {"rewind", Kind::Rewind}})};
  }
  const std::string_view target = around('=', word).second;
  // Labels are tried before numbers: with a label named 12 at frame 3, goto=12 jumps to frame 3.
  const auto label = std::ranges::find(layout.labels, target, &Layout::Label::name);
  if (label != layout.labels.end()) return {frame, Kind::Goto, label->frame};
  // A target that does not start as a number is reported as a missing label, not as a bad frame.
  if (!Scanner(target).number()) throw SyntaxError("unknown label \"" + std::string(target) + '"');
  return {frame, Kind::Goto, parseFrame(target, layout.frames)};
}

Ease parseEase(std::string_view word) {
  return named<Ease>(word, "ease",
                     {{"linear", Ease::Linear},
                      {"in", Ease::In},
                      {"out", Ease::Out},
                      {"inout", Ease::InOut},
                      {"back", Ease::Back},
                      {"bounce", Ease::Bounce},
                      {"step", Ease::Step}});
}

std::vector<Property> parseProperties(std::string_view word) {
  // One word feeds two tracks, so scale=2 gives the same keys as sx=2 sy=2.
  if (word == "scale") return {Property::ScaleX, Property::ScaleY};
  return {named<Property>(word, "key property",
                          {{"x", Property::X},
                           {"y", Property::Y},
                           {"sx", Property::ScaleX},
                           {"sy", Property::ScaleY},
                           {"rotate", Property::Rotation},
                           {"skew", Property::Skew},
                           {"alpha", Property::Alpha}})};
}

/// Keys may be written in any order; of two for one frame the later holds.
void addKey(std::vector<Track>& tracks, Property property, const Track::Key& key) {
  auto track = std::ranges::find(tracks, property, &Track::property);
  if (track == tracks.end()) track = tracks.insert(track, {property, {}});
  // With the old key gone there is one key per frame, and upper_bound finds the place that keeps
  // frames ascending: 5 goes between 1 and 10.
  std::erase_if(track->keys, [&](const Track::Key& other) { return other.frame == key.frame; });
  track->keys.insert(std::ranges::upper_bound(track->keys, key.frame, {}, &Track::Key::frame), key);
}

/// A turned group mixes x and y, whose keys need not fall together, so every frame gets a key.
void turnMovement(std::vector<Track>& tracks, const Matrix& groups) {
  const auto moves = [](const Track& track) {
    return track.property == Property::X || track.property == Property::Y;
  };
  int last = 0;
  // Keys are sorted, so back() has a track's highest frame. The result stays 0 if neither x nor y
  // is keyed.
  for (const Track& track : tracks) last = moves(track) ? std::max(last, track.keys.back().frame) : last;
  if (last == 0) return;
  Track x{Property::X, {}}, y{Property::Y, {}};
  // The new keys sample valueAt at each frame, so they are Linear whatever eases the old ones had.
  // For a quarter turn with a=0, b=1, c=-1, d=0, an offset of (10, 0) becomes (0, 10).
  for (int frame = 1; frame <= last; ++frame) {
    Point offset;
    for (const Track& track : tracks) {
      if (moves(track)) (track.property == Property::X ? offset.x : offset.y) = track.valueAt(frame);
    }
    x.keys.push_back({frame, groups.a * offset.x + groups.c * offset.y, Ease::Linear});
    y.keys.push_back({frame, groups.b * offset.x + groups.d * offset.y, Ease::Linear});
  }
  // The old movement tracks can go only now, as the loop above still reads them.
  std::erase_if(tracks, moves);
  tracks.insert(tracks.end(), {x, y});
}

}  // namespace

void readTimeline(const Node& clip, Layout& layout) {
  clip.source.blame([&] {
    // The order matters: the length bounds the frames of labels and actions, and labels must be
    // stored before a goto looks them up.
    if (clip.has("frames")) layout.frames = parseFrame(clip.get("frames"));
    for (const std::string_view entry : split(clip.get("labels"))) {
      const auto [name, frame] = around(':', entry);
      layout.labels.push_back({std::string(name), parseFrame(frame, layout.frames)});
    }
    for (const std::string_view entry : split(clip.get("actions"))) {
      const auto [frame, words] = around(':', entry);
      // One entry may hold several actions: 5:hide,stop adds two for frame 5, in the order
      // written.
      for (const std::string_view word : split(words, ",")) {
        layout.actions.push_back(parseAction(parseFrame(frame, layout.frames), word, layout));
      }
    }
  });
}

std::vector<Placement::Frames> readShown(const Node& child) {
  return child.source.blame([&] {
    std::vector<Placement::Frames> shown;
    for (const std::string_view range : split(child.get("show"), " ,")) {
      // Reads 5 as 5 to 5, 3-8 as 3 to 8, and 5- as 5 onwards without end.
      const auto [first, last] =
          range.find('-') == std::string_view::npos ? std::pair(range, range) : around('-', range);
      shown.push_back({parseFrame(first), last.empty() ? std::numeric_limits<int>::max() : parseFrame(last)});
    }
    return shown;
  });
}

std::vector<Track> readTracks(const Node& child) {
  return child.source.blame([&] {
    std::vector<Track> tracks;
    for (const std::string_view key : split(child.get("keys"), ";")) {
      const auto [head, values] = around(':', key);
      const auto words = split(head);
      if (words.empty() || words.size() > 2) throw SyntaxError("a key starts with \"frame [ease]:\"");
      const Ease ease = words.size() == 2 ? parseEase(words[1]) : Ease::Linear;
      // All assignments of a key share its frame and ease: 10 out:x=20 scale=2 puts a key at frame
      // 10 into the tracks of x, sx and sy.
      for (const std::string_view assignment : split(values)) {
        const auto [name, value] = around('=', assignment);
        for (const Property property : parseProperties(name)) {
          addKey(tracks, property, {parseFrame(words[0]), parseNumber(value), ease});
        }
      }
    }
    return tracks;
  });
}

// Uses only the linear part of groups, not tx and ty. Scale and alpha keep their values.
void transformTracks(std::vector<Track>& tracks, const Matrix& groups) {
  // Without b and c, x and y do not mix, so their keys can be scaled where they stand and keep
  // their eases.
  const bool upright = groups.b == 0 && groups.c == 0;
  // True for a negative determinant: the groups flip the picture, which reverses the sense of
  // turning. With a=-1 and d=1, an x of 10 becomes -10 and a rotation of 30 becomes -30.
  const bool mirrored = groups.a * groups.d < groups.b * groups.c;
  if (!upright) turnMovement(tracks, groups);
  for (Track& track : tracks) {
    double factor = 1;
    if (upright && track.property == Property::X) factor = groups.a;
    if (upright && track.property == Property::Y) factor = groups.d;
    if (mirrored && (track.property == Property::Rotation || track.property == Property::Skew)) factor = -1;
    for (Track::Key& key : track.keys) key.value *= factor;
  }
}

}  // namespace rt::svg
