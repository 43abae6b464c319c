# Renders assets/sound/ into the install directory, one command for each sound. See docs/sound.md.

find_file(TOVRA_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)
set(render ${PROJECT_SOURCE_DIR}/tools/sound/render.sh)

file(GLOB sounds CONFIGURE_DEPENDS ${TOVRA_ASSETS}/sound/music/*.abc ${TOVRA_ASSETS}/sound/effects/*.sfx)
foreach(sound IN LISTS sounds)
  cmake_path(GET sound STEM name)
  set(ogg ${TOVRA_SHARE}/sound/${name}.ogg)
  add_custom_command(OUTPUT ${ogg} DEPENDS tovra-sound ${render} ${sound} ${TOVRA_SOUNDFONT}
                     COMMAND ${render} $<TARGET_FILE:tovra-sound> ${TOVRA_SOUNDFONT} ${sound} ${ogg}
                     COMMENT "Rendering ${name}" VERBATIM)
  tovra_ship(${ogg})
endforeach()
