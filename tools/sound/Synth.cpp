/*
 * Builds an effect from its recipe as one mono wave. Each layer is made hit by hit: a raw sound,
 * struck or oscillated, goes through the filters and the envelope, is scaled by its peak and is
 * added to a mix that all layers share. The whole mix then gets its room and loses its rumble, is
 * folded into a loop or trimmed, and is levelled last. Each layer has its own seeded source of
 * chance, so the order of the draws within a layer is part of its sound.
 */
#include "sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <map>
#include <numbers>
#include <random>

namespace tovra::sound {
namespace {

using Samples = std::vector<float>;

// A phase is counted in turns, from 0 to 1; this brings it to radians.
constexpr double kTurn = 2 * std::numbers::pi;
// Modes above this are left out, and cut-offs are held down to it, because the tangent in filter()
// has no bound as a cut-off nears half the sample rate.
constexpr double kHighestHz = 16000;
// An amplitude, so 60 dB down. Its nth root is the factor per frame that gets there in n frames.
constexpr double kDiedAway = 1e-3;  // what is left of a hit at its end
constexpr double kReleaseSeconds = .004;
constexpr double kLevelSeconds = .1;        // about the time over which the ear sums a sound
constexpr std::size_t kControlFrames = 16;  // a filter is retuned this often

class Chance {
 public:
  // Neighbouring seeds have neighbouring first draws: 1 and 2 give 48271 and 96542 out of some two
  // thousand million, both shares close to 0. After three draws the products have wrapped round.
  explicit Chance(unsigned seed) : engine_(seed) { engine_.discard(3); }
  /// From 0 to 1. The standard's distributions may differ between libraries; its engines may not.
  double share() { return static_cast<double>(engine_()) / std::minstd_rand::max(); }
  double eitherWay() { return 2 * share() - 1; }

 private:
  std::minstd_rand engine_;
};

/// One way in which a struck thing rings: its frequency as a multiple of the pitch, and its life as a share
/// of the hit.
struct Mode {
  double ratio, gain, life;
};

// A source listed here is struck, and any other is oscillated. No life may exceed 1, or strike()
// would write past the end of the hit. Close ratios beat: 1 and 1.004 at 500 Hz swell twice a
// second.
const std::map<Source, std::vector<Mode>> kMaterials = {
    {Source::Wood,
     {{1, 1, 1}, {1.58, .7, .7}, {2.31, .6, .5}, {3.42, .45, .35}, {5.13, .3, .22}, {7.7, .2, .12}}},
    {Source::Metal,
     {{1, .8, 1},
      {1.47, .7, .9},
      {2.09, 1, .8},
      {2.56, .6, .7},
      {3.39, .7, .55},
      {4.18, .5, .5},
      {5.43, .4, .4},
      {6.79, .3, .3},
      {8.91, .2, .2}}},
    {Source::Bell,
     {{.5, .25, 1},
      {1, 1, .9},
      {1.004, .4, .9},
      {1.19, .4, .6},
      {1.5, .2, .5},
      {2, .6, .5},
      {2.66, .3, .3},
      {3.01, .2, .25},
      {4.1, .15, .15}}},
    {Source::Glass, {{1, 1, 1}, {1.006, .4, .9}, {2.32, .5, .55}, {4.25, .25, .3}, {6.63, .1, .15}}},
    {Source::Chime, {{1, 1, 1}, {2, .18, .5}, {3, .06, .3}, {5.4, .08, .1}}},
};

// The points lie evenly over the hit, with straight lines between them: {100, 200, 400} at .75 is
// place 1.5, so 300. A single point holds throughout; an empty curve is not allowed.
double valueAt(const Curve& curve, double progress) {
  const double place = progress * static_cast<double>(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - before);
}

double progressAt(std::size_t frame, const Samples& hit) { return static_cast<double>(frame) / hit.size(); }

void strike(Samples& hit, const std::vector<Mode>& modes, double pitch) {
  for (const Mode& mode : modes) {
    if (pitch * mode.ratio > kHighestHz) continue;
    const auto frames = static_cast<std::size_t>(hit.size() * mode.life);
    // One multiplication by this turns the swing by a frame's angle and shrinks it; over 1000
    // frames the factor is about .993.
    const auto step = std::polar(std::pow(kDiedAway, 1.0 / frames), kTurn * pitch * mode.ratio / kSampleRate);
    std::complex<double> swing = mode.gain;
    // The imaginary part starts from 0, so a hit sets in without a jump.
    for (std::size_t i = 0; i < frames; ++i, swing *= step) hit[i] += static_cast<float>(swing.imag());
  }
}

/// A saw wave whose jump is rounded off, or its overtones would fold back as whistles.
double saw(double phase, double step) {
  // Both corrections are 0 except within one step of the jump, where they bend the wave to meet at
  // 0. With a step of .1, phase .05 gives -.9 + .25 = -.65.
  const double after = std::max(1 - phase / step, 0.0), before = std::max(1 - (1 - phase) / step, 0.0);
  return 2 * phase - 1 + after * after - before * before;
}

double sampleOf(Source source, double phase, double step, Chance& chance) {
  switch (source) {
    case Source::Sine:
      return std::sin(kTurn * phase);
    case Source::Triangle:
      return 4 * std::abs(phase - .5) - 1;
    // The slopes of two saws half a turn apart cancel out: at phase .25 this is -.5 - .5 = -1.
    case Source::Square:
      return saw(phase, step) - saw(std::fmod(phase + .5, 1), step);
    case Source::Saw:
      return saw(phase, step);
    // The step is the pitch over the sample rate, so a pitch of 50 gives about 50 clicks a second
    // at random times.
    case Source::Crackle:
      return chance.share() < step ? chance.eitherWay() : 0;
    // True for one frame in each turn, which makes the clicks regular; only their height varies,
    // from .5 to 1.
    case Source::Ratchet:
      return phase < step ? 1 - chance.share() / 2 : 0;
    default:
      return chance.eitherWay();
  }
}

/// From -1 to 1, at the layer's rate.
double wobble(const Layer& layer, std::size_t frame) {
  return std::sin(kTurn * layer.rate * frame / kSampleRate);
}

void oscillate(Samples& hit, const Layer& layer, const Curve& pitch, double detune, Chance& chance) {
  double phase = 0;
  for (std::size_t i = 0; i < hit.size(); ++i) {
    double step = valueAt(pitch, progressAt(i, hit)) * detune / kSampleRate;
    if (layer.vibrato > 0) step *= 1 + layer.vibrato * wobble(layer, i);
    hit[i] = static_cast<float>(sampleOf(layer.source, phase, step, chance));
    // The phase is summed up frame by frame, so a pitch that changes bends the wave without
    // breaking it.
    phase += step;
    phase -= std::floor(phase);
  }
}

enum class Pass { Low, Band, High };

/// A state-variable filter, which stays stable however fast it is swept.
void filter(Samples& hit, Pass pass, const Curve& cutoff, double detune, double q = std::numbers::sqrt2 / 2) {
  // A recipe without this curve leaves the filter out.
  if (cutoff.empty()) return;
  double tuning = 0, scale = 0, bandState = 0, lowState = 0;
  for (std::size_t i = 0; i < hit.size(); ++i) {
    if (i % kControlFrames == 0) {
      const double hertz = std::min(valueAt(cutoff, progressAt(i, hit)) * detune, kHighestHz);
      tuning = std::tan(std::numbers::pi * hertz / kSampleRate);
      scale = 1 / (1 + tuning * (tuning + 1 / q));
    }
    // Solves both integrators and their feedback within the same frame. The two states may only be
    // renewed after all three outputs are known.
    const double high = (hit[i] - (tuning + 1 / q) * bandState - lowState) * scale;
    const double band = tuning * high + bandState;
    const double low = tuning * band + lowState;
    bandState = band + tuning * high;
    lowState = low + tuning * band;
    hit[i] = static_cast<float>(pass == Pass::Low ? low : pass == Pass::Band ? band : high);
  }
}

void applyEnvelope(Samples& hit, const Layer& layer) {
  // The modes of a struck thing have died away by themselves.
  const double decay = kMaterials.contains(layer.source) ? 1 : std::pow(kDiedAway, 1.0 / hit.size());
  double left = 1;
  for (std::size_t i = 0; i < hit.size(); ++i, left *= decay) {
    double gain = layer.shape.empty() ? left : valueAt(layer.shape, progressAt(i, hit));
    // The lowest of full gain, the rise and the release. An attack of 0 gives at least 1 from the
    // first frame on, so there is no rise.
    gain *= std::min({1.0, (i + 1) / (layer.attack * kSampleRate + 1),
                      (hit.size() - i) / (kReleaseSeconds * kSampleRate)});
    // Swings between 1 and 1 - tremolo: .4 takes the gain down to .6 and back.
    if (layer.tremolo > 0) gain *= 1 - layer.tremolo * (1 + wobble(layer, i)) / 2;
    hit[i] *= static_cast<float>(gain);
  }
}

Samples makeHit(const Layer& layer, const Curve& pitch, Chance& chance) {
  Samples hit(framesIn(layer.len));
  // Counted in octaves, so a vary of 1/12 strays by a semitone at most. The draw is made even if
  // vary is 0.
  const double detune = std::exp2(layer.vary * chance.eitherWay());
  if (kMaterials.contains(layer.source)) {
    strike(hit, kMaterials.at(layer.source), pitch.front() * detune);
  } else {
    oscillate(hit, layer, pitch, detune, chance);
  }
  // The band moves with the detuned pitch, while the two cut-offs below stay where the recipe puts
  // them.
  filter(hit, Pass::Band, layer.band, detune, layer.q);
  filter(hit, Pass::Low, layer.lowpass, 1);
  filter(hit, Pass::High, layer.highpass, 1);
  applyEnvelope(hit, layer);
  return hit;
}

/// Every hit is brought to the same peak first, so that a gain means the same whatever the filters took away.
void addLayer(Samples& mix, const Layer& layer, Chance chance) {
  // The longest of the three decides; shorter lists are stretched below. A layer needs at least
  // one pitch and one start.
  const auto hits = std::max({static_cast<std::size_t>(layer.times), layer.at.size(), layer.pitch.size()});
  for (std::size_t n = 0; n < hits; ++n) {
    const Samples hit = makeHit(layer, layer.pitch[n % layer.pitch.size()], chance);
    const float peak = peakOf(hit);
    // A silent hit has no peak to divide by.
    if (peak == 0) continue;
    // Hits beyond the list follow its last start at even distances: with starts 0 and .5 and every
    // = .2, hit 3 begins at .5 + 2 * .2 = .9.
    const std::size_t listed = std::min(n, layer.at.size() - 1);
    const auto start =
        framesIn(layer.at[listed] + layer.every * (n - listed) + layer.scatter * chance.share());
    const auto gain = static_cast<float>(layer.gain * std::pow(layer.fade, n) / peak);
    mix.resize(std::max(mix.size(), start + hit.size()));
    for (std::size_t i = 0; i < hit.size(); ++i) mix[start + i] += gain * hit[i];
  }
}

/// Damped echoes of unrelated lengths side by side, smeared by all-pass filters.
void reverberate(Samples& mix, double seconds, double wet) {
  constexpr std::size_t kEchoFrames[] = {1049, 1201, 1327, 1459, 1613, 1777},
                        kSmearFrames[] = {523, 337, 179};
  constexpr float kBrightness = .7f, kSmear = .6f;
  // Room for the echoes to die away in after the last hit.
  mix.resize(mix.size() + framesIn(seconds));
  Samples room(mix.size());
  for (const std::size_t delay : kEchoFrames) {
    // Makes each line fade equally fast in time: a delay of a tenth of the length goes round ten
    // times, so each pass keeps .001^.1, about half.
    const auto feedback = static_cast<float>(std::pow(kDiedAway, delay / (seconds * kSampleRate)));
    Samples line = mix;
    float echo = 0;
    for (std::size_t i = delay; i < line.size(); ++i) {
      // A low-pass inside the loop, so each further echo is duller than the one before.
      echo += kBrightness * (line[i - delay] - echo);
      // Written back in place, so that it is read again one delay later; the loop must run
      // forwards.
      line[i] += feedback * echo;
      room[i] += echo / std::size(kEchoFrames);
    }
  }
  for (const std::size_t delay : kSmearFrames) {
    // The filter needs its own past while the room is overwritten. The first `delay` frames may
    // stay as they are, since no echo arrives before frame 1049.
    Samples line = room;
    for (std::size_t i = delay; i < line.size(); ++i) {
      line[i] += kSmear * line[i - delay];
      room[i] = line[i - delay] - kSmear * line[i];
    }
  }
  for (std::size_t i = 0; i < mix.size(); ++i) mix[i] += static_cast<float>(wet) * room[i];
}

}  // namespace

Wave synthesise(const Recipe& recipe) {
  constexpr double kRumbleHz = 35;
  Wave wave;
  unsigned seed = 0;
  // The seed is the layer's place in the recipe, so moving a layer changes its chance, while
  // editing another does not.
  for (const Layer& layer : recipe.layers) addLayer(wave.samples, layer, Chance(++seed));
  if (recipe.room > 0) reverberate(wave.samples, recipe.room, recipe.wet);
  filter(wave.samples, Pass::High, {kRumbleHz}, 1);
  recipe.loop > 0 ? foldLoop(wave, recipe.loop) : trimTail(wave);
  setLevel(wave, recipe.level, kLevelSeconds, recipe.volume);
  return wave;
}

}  // namespace tovra::sound
