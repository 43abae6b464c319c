// Reads the timeline attributes of the clip format. Faults are AssetErrors.
#pragma once

#include "runtime/display/Layout.h"
#include "runtime/library/Node.h"

namespace rt::svg {

/// `frames`, `labels` and `actions`.
void readTimeline(const Node& clip, Layout& layout);
/// `show` and `keys`.
std::vector<Placement::Frames> readShown(const Node& child);
std::vector<Track> readTracks(const Node& child);

/// Restates tracks that were written inside transformed groups in the coordinates of the clip around them.
void transformTracks(std::vector<Track>& tracks, const Matrix& groups);

}  // namespace rt::svg
