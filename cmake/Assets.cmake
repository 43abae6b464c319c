# Lays out the install directory, share/tovra/, in which the programs look for everything that is shipped:
#
#   application.xml   the app descriptor
#   tovraDB_Master.db the master database
#   art/              the SVG files; in the build tree a link to assets/, so that an edit needs no rebuild
#   textfile/         the data tables
#   portal/           the pages of the built-in portal
#   extensions/       the descriptors of the native extensions
#   sound/NAME.ogg    music and effects
#
# To ship a generated file, write a custom command whose output lies in ${TOVRA_SHARE} and name that output
# to tovra_ship(). The target tovra_assets builds them all, and every program and test depends on it.

set(TOVRA_ASSETS ${PROJECT_SOURCE_DIR}/assets)
set(TOVRA_SHARE ${PROJECT_BINARY_DIR}/share/tovra)
set(TOVRA_INSTALLED_SHARE share/tovra)
file(MAKE_DIRECTORY ${TOVRA_SHARE}/textfile ${TOVRA_SHARE}/sound)

# Builds and installs files that lie in ${TOVRA_SHARE}.
function(tovra_ship)
  foreach(file IN LISTS ARGN)
    set_property(GLOBAL APPEND PROPERTY TOVRA_SHIPPED ${file})
    cmake_path(RELATIVE_PATH file BASE_DIRECTORY ${TOVRA_SHARE} OUTPUT_VARIABLE name)
    cmake_path(GET name PARENT_PATH folder)
    install(FILES ${file} DESTINATION ${TOVRA_INSTALLED_SHARE}/${folder})
  endforeach()
endfunction()

configure_file(${PROJECT_SOURCE_DIR}/packaging/application.xml.in ${TOVRA_SHARE}/application.xml @ONLY)
tovra_ship(${TOVRA_SHARE}/application.xml)

file(CREATE_LINK ${TOVRA_ASSETS} ${TOVRA_SHARE}/art SYMBOLIC)
install(DIRECTORY ${TOVRA_ASSETS}/ DESTINATION ${TOVRA_INSTALLED_SHARE}/art FILES_MATCHING PATTERN *.svg
        PATTERN sound EXCLUDE PATTERN textfile EXCLUDE PATTERN portal EXCLUDE)

# The descriptors of the native extensions.
file(GLOB descriptors CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/packaging
     ${PROJECT_SOURCE_DIR}/packaging/extensions/*/META-INF/extension.xml)
foreach(descriptor IN LISTS descriptors)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/${descriptor} ${TOVRA_SHARE}/${descriptor} COPYONLY)
  tovra_ship(${TOVRA_SHARE}/${descriptor})
endforeach()

# Tables and pages that are shipped just as they are written.
file(GLOB tables CONFIGURE_DEPENDS RELATIVE ${TOVRA_ASSETS} ${TOVRA_ASSETS}/textfile/*.txt
     ${TOVRA_ASSETS}/portal/*.html)
foreach(table IN LISTS tables)
  add_custom_command(OUTPUT ${TOVRA_SHARE}/${table} DEPENDS ${TOVRA_ASSETS}/${table}
                     COMMAND ${CMAKE_COMMAND} -E copy ${TOVRA_ASSETS}/${table} ${TOVRA_SHARE}/${table})
  tovra_ship(${TOVRA_SHARE}/${table})
endforeach()

# Tables that are joined from the text of the stages. The list of the files is an input too, so that taking
# one away is noticed.
file(GLOB stories CONFIGURE_DEPENDS ${TOVRA_ASSETS}/stages/*/story.txt)
file(CONFIGURE OUTPUT stories.list CONTENT "${stories}" @ONLY)
set(story_tables scenarioData.txt colorData.txt hintData.txt)
list(TRANSFORM story_tables PREPEND ${TOVRA_SHARE}/textfile/)
add_custom_command(OUTPUT ${story_tables}
                   DEPENDS tovra-story ${stories} ${PROJECT_BINARY_DIR}/stories.list
                           ${TOVRA_ASSETS}/stages/speakers.txt ${TOVRA_ASSETS}/textfile/stageData.txt
                   COMMAND tovra-story ${TOVRA_ASSETS} ${TOVRA_SHARE}/textfile
                   COMMENT "Joining the text of the stages")
tovra_ship(${story_tables})

add_custom_command(OUTPUT ${TOVRA_SHARE}/tovraDB_Master.db COMMAND tovra-master ${TOVRA_SHARE}/tovraDB_Master.db)
tovra_ship(${TOVRA_SHARE}/tovraDB_Master.db)

include(${CMAKE_CURRENT_LIST_DIR}/Sounds.cmake)

# Keep this last: it gathers what was named above.
get_property(shipped GLOBAL PROPERTY TOVRA_SHIPPED)
add_custom_target(tovra_assets ALL DEPENDS ${shipped})
