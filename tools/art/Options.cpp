/*
 * Turns the command line into an Options value and holds the help text. The arguments are walked
 * once: a switch sets its flag, another word that begins with two dashes hands the argument after
 * it to setValue, and the rest gather as names. The output file is split from the names only after
 * the walk, because the ending to look for depends on --export, which may stand anywhere.
 */
#include "Options.h"

#include <map>
#include <stdexcept>

#include "runtime/core/Numbers.h"
#include "runtime/library/Scanner.h"

namespace tovra::art {
namespace {

// A list grows when its option is repeated, while a single value is replaced, so the last one
// counts. An unknown option is noticed only here, after parse has found a value for it; as the
// last argument it is reported as lacking a value instead.
void setValue(Options& options, const std::string& option, const std::string& value) {
  const std::map<std::string, std::vector<std::string>*> lists{{"--frame", &options.frames},
                                                               {"--only", &options.only},
                                                               {"--hide", &options.hide},
                                                               {"--show", &options.show},
                                                               {"--goto", &options.gotos}};
  if (const auto list = lists.find(option); list != lists.end()) {
    for (const std::string_view item : rt::svg::split(value, ", ")) list->second->emplace_back(item);
  } else if (option == "--with") {
    options.withs.push_back(value);
  } else if (option == "--assets") {
    options.assets = value;
  } else if (option == "--zoom") {
    options.zoom = rt::svg::parseNumber(value);
  } else if (option == "--columns") {
    options.columns = rt::svg::parseWhole(value);
  } else if (option == "--ground") {
    // The test for # gives 1 or 0, which is the number of characters to skip, so '#8A8CA0' and
    // '8A8CA0' both become 0x8A8CA0.
    options.ground = rt::toInt("0x" + value.substr(value.starts_with('#')));
  } else if (option == "--box") {
    const auto n = rt::svg::parseNumbers(value);
    if (n.size() != 4 || n[2] <= 0 || n[3] <= 0) throw std::runtime_error("--box takes 'x y width height'");
    options.box = rt::Rect{n[0], n[1], n[2], n[3]};
  } else {
    throw std::runtime_error("unknown option " + option);
  }
}

}  // namespace

Options Options::parse(std::vector<std::string> arguments) {
  Options options;
  const std::map<std::string, bool*> switches{{"--areas", &options.areas}, {"--grid", &options.grid},
                                              {"--tree", &options.tree},   {"--list", &options.list},
                                              {"--check", &options.check}, {"--export", &options.exportSvg},
                                              {"--help", &options.help}};
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (const auto found = switches.find(argument); found != switches.end()) {
      *found->second = true;
    } else if (argument.starts_with("--")) {
      // Whatever follows is the value, even a word with dashes: '--frame --grid' asks for a frame
      // called --grid and turns no grid on.
      if (++i == arguments.size()) throw std::runtime_error(argument + " needs a value");
      setValue(options, argument, arguments[i]);
    } else {
      options.names.push_back(argument);
    }
  }
  if (options.help) return options;
  // Only the last name can be the file. With --export a final .svg is the output; without it, such
  // a word stays a name and stands for what that file offers.
  if (!options.names.empty() && options.names.back().ends_with(options.exportSvg ? ".svg" : ".png")) {
    options.output = options.names.back();
    options.names.pop_back();
  }
  // This has to follow the removal of the output file, so that --list with nothing but a file
  // still means everything.
  if (options.names.empty() && (options.list || options.check)) options.names = {"*"};
  // --tree can do without a file, but not without names.
  if (options.names.empty() || (options.output.empty() && !options.list && !options.check && !options.tree)) {
    throw std::runtime_error("give names and a file to write; see --help");
  }
  return options;
}

const char* Options::usage() {
  return R"(Usage: tovra-art [options] NAME... OUT.png

A NAME is a clip, a picture, a dotted id, a pattern ('BMP_ITEM_*'), a file (all that it offers) or
markup ('<use href="#prop.glow"/>'). Several names, frames or --with options make a contact sheet.

  --frame 5,OPEN       frames of the clip, by number or label
  --goto mc_lid=OPEN   sends children, at any depth, to a frame
  --show, --hide NAMES shows or hides children, at any depth; patterns work
  --only NAMES         draws nothing but these children
  --with 'a=1; b=2'    variables; may be repeated
  --areas              outlines and names the tap areas
  --grid               rules the picture with its coordinates
  --box 'x y w h'      the part to draw
  --zoom Z             pixels to the unit
  --columns N          of a contact sheet
  --ground RRGGBB      the colour behind the art
  --tree               prints the named children, with their bounds
  --list               prints the matching names, with file and line
  --check              builds the matching clips and pictures, and prints every error
  --export             writes the first frame to OUT.svg, for a browser
  --assets DIR         in place of the source tree's assets/
)";
}

}  // namespace tovra::art
