// Lays subjects out, one by itself or several with captions, and saves the picture.
#pragma once

#include "Subject.h"

namespace tovra::art {

/// Throws std::runtime_error if the file cannot be written.
void saveSheet(const std::vector<Subject>& subjects, const Options& options);

}  // namespace tovra::art
