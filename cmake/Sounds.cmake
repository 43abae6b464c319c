# Renders assets/sound/ into the install directory, one command for each sound. See docs/sound.md.

find_program(ABC2MIDI abc2midi REQUIRED)
find_program(FLUIDSYNTH fluidsynth REQUIRED)
find_program(OGGENC oggenc REQUIRED)
find_file(TOVRA_SOUNDFONT MuseScore_General_Lite.sf3 PATHS /usr/share/sounds/sf3 /usr/share/soundfonts REQUIRED)

set(scratch ${PROJECT_BINARY_DIR}/sound)
file(MAKE_DIRECTORY ${scratch})

# Left to itself the encoder picks a random serial number, and no two builds are alike.
set(encode ${OGGENC} --quiet --serial 1 --quality 4)
# The empty command file keeps the user's own settings out. Only the instruments in use are unpacked.
set(perform ${FLUIDSYNTH} -niq -f /dev/null -r 44100 -T raw -O float -o synth.dynamic-sample-loading=1
            -o synth.chorus.active=0 -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.35
            -o synth.reverb.width=0.9 -o synth.reverb.level=0.7)

file(GLOB recipes CONFIGURE_DEPENDS ${TOVRA_ASSETS}/sound/effects/*.sfx)
foreach(recipe IN LISTS recipes)
  cmake_path(GET recipe STEM name)
  set(ogg ${TOVRA_SHARE}/sound/${name}.ogg)
  add_custom_command(OUTPUT ${ogg} DEPENDS tovra-sound ${recipe}
                     COMMAND tovra-sound ${recipe} ${name}.wav
                     COMMAND ${encode} -o ${ogg} ${name}.wav
                     COMMAND rm ${name}.wav
                     WORKING_DIRECTORY ${scratch} COMMENT "Synthesising ${name}" VERBATIM)
  tovra_ship(${ogg})
endforeach()

file(GLOB scores CONFIGURE_DEPENDS ${TOVRA_ASSETS}/sound/music/*.abc)
foreach(score IN LISTS scores)
  cmake_path(GET score STEM name)
  set(ogg ${TOVRA_SHARE}/sound/${name}.ogg)
  # abc2midi reports a bar of the wrong length, and then succeeds.
  add_custom_command(OUTPUT ${ogg} DEPENDS tovra-sound ${score} ${TOVRA_SOUNDFONT}
                     COMMAND ${ABC2MIDI} ${score} -o ${name}.mid > ${name}.log
                     COMMAND sh -c "! grep -E 'Error|Warning' ${name}.log"
                     COMMAND ${perform} -F ${name}.raw ${TOVRA_SOUNDFONT} ${name}.mid
                     COMMAND tovra-sound ${score} ${name}.raw ${name}.wav
                     COMMAND ${encode} -o ${ogg} ${name}.wav
                     COMMAND rm ${name}.raw ${name}.wav
                     WORKING_DIRECTORY ${scratch} COMMENT "Performing ${name}" VERBATIM)
  tovra_ship(${ogg})
endforeach()
