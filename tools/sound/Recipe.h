// The text from which an effect is made. docs/sound.md describes the format.
#pragma once

#include <string>
#include <vector>

namespace tovra::sound {

/// A value that moves through evenly spaced points in the course of a hit. Empty where none was given.
using Curve = std::vector<double>;

enum class Source { Sine, Triangle, Square, Saw, Noise, Crackle, Ratchet, Wood, Metal, Bell, Glass, Chime };

/// One source, sounded once or several times. Times are in seconds and frequencies in Hz.
struct Layer {
  Source source = Source::Sine;
  std::vector<Curve> pitch{{440}};  ///< for each hit in turn
  std::vector<double> at{0};        ///< likewise; beyond the last, hits follow at `every`
  double times = 1, every = 0;
  double len = .1, attack = .002;
  Curve shape;  ///< the loudness; if empty, the hit dies away
  double gain = 1;
  double fade = 1;                ///< each hit's gain, as a share of the one before
  double scatter = 0, vary = 0;   ///< how far chance moves a hit, in seconds and in octaves
  Curve lowpass, highpass, band;  ///< the filters
  double q = 2;                   ///< how narrow the band is
  double vibrato = 0, tremolo = 0, rate = 6;
};

struct Recipe {
  double level = -19;  ///< as heard, in dB
  double volume = 1;   ///< at which the sound table plays it
  double loop = 0;     ///< the length of a pass; 0 for a sound that is played once
  double room = 0;     ///< how long it reverberates
  double wet = .25;    ///< and how strongly
  std::vector<Layer> layers;
};

/// Throws a std::runtime_error that names the line.
Recipe parseRecipe(const std::string& text);

}  // namespace tovra::sound
