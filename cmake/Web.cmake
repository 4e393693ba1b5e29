# The browser build's libraries and flags (the web preset, cmake/WebToolchain.cmake): the same
# target names the desktop build finds on the system, here the archives scripts/web-libraries
# built from Debian's source packages; OpenGL ES 3.0 is emscripten's WebGL 2, so libepoxy has no
# counterpart. Included by the top CMakeLists.txt in place of the desktop find_package calls.

set(_libs "${TRACKSIDE_WEB_LIBRARIES}/lib")
set(_include "${TRACKSIDE_WEB_LIBRARIES}/include")

# An imported target linking the given archives of the libraries folder, with include folders.
function(trackside_web_library name)
  cmake_parse_arguments(L "" "" "ARCHIVES;INCLUDES" ${ARGN})
  set(archives "")
  foreach(a ${L_ARCHIVES})
    if(NOT EXISTS "${_libs}/lib${a}.a")
      message(FATAL_ERROR "${_libs}/lib${a}.a is missing: run scripts/web build, which makes it")
    endif()
    list(APPEND archives "${_libs}/lib${a}.a")
  endforeach()
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES INTERFACE_LINK_LIBRARIES "${archives}"
                                           INTERFACE_INCLUDE_DIRECTORIES "${_include};${L_INCLUDES}")
endfunction()

trackside_web_library(SDL2::SDL2 ARCHIVES SDL2 INCLUDES ${_include}/SDL2)
trackside_web_library(PkgConfig::SDL2_EXTRA ARCHIVES SDL2_ttf SDL2_mixer freetype
                      INCLUDES ${_include}/SDL2 ${_include}/freetype2)
trackside_web_library(PkgConfig::BULLET ARCHIVES BulletDynamics BulletCollision LinearMath
                      INCLUDES ${_include}/bullet)
trackside_web_library(box2d::box2d ARCHIVES box2d)
trackside_web_library(SQLite::SQLite3 ARCHIVES sqlite3)
trackside_web_library(nlohmann_json::nlohmann_json)
trackside_web_library(glm::glm)
trackside_web_library(Threads::Threads)  # the game starts no threads in the browser
trackside_web_library(PkgConfig::EPOXY)

# The game's code throws and catches; clang 14 warns at every coroutine that it takes the
# Coroutines TS's traits (engine/compat/Coroutine.h), which it does on purpose.
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)
# Optimised for size: with the four modes -O2 made 2.87 MB of wasm gzipped (3.20 MB in all, over
# the 3 MB download goal), -Oz 2.64 MB (2.97 in all), still at the browser's 60 frames a second.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-Oz" CACHE STRING "" FORCE)

# The font the game draws with, where it looks for it (engine/draw/GlyphAtlas.cpp), cut down to
# the characters of Latin scripts and common punctuation (what content and players type): 35 KB
# to download in place of 380. fontTools is Debian's python3-fonttools, for Debian's python.
set(TRACKSIDE_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(TRACKSIDE_WEB_FONT_SUBSET ${CMAKE_BINARY_DIR}/font/DejaVuSans.ttf)
add_custom_command(
  OUTPUT ${TRACKSIDE_WEB_FONT_SUBSET}
  COMMAND /usr/bin/python3 -m fontTools.subset ${TRACKSIDE_WEB_FONT} --layout-features=* --output-file=${TRACKSIDE_WEB_FONT_SUBSET}
          --unicodes=U+0020-007E,U+00A0-017F,U+2010-2027,U+2030-203A,U+20AC,U+2122,U+2190-2193,U+FFFD
  DEPENDS ${TRACKSIDE_WEB_FONT}
  COMMENT "The font, cut down for the browser")
add_custom_target(web_font DEPENDS ${TRACKSIDE_WEB_FONT_SUBSET})

# The game as trackside.js, trackside.wasm and trackside.data (content and font, preloaded), with
# the page of web/ beside them in the build folder's site/; under node the same files run
# headless. Each frame waits for the browser's next animation frame (Asyncify unwinds the loop's
# stack there, web/library.js); the data folder is the page's (IndexedDB, web/pre.js). Asyncify
# instruments indirect calls too (ASYNCIFY_IGNORE_INDIRECT would save a third of the wasm, but with it
# the page aborts or overflows its stack before the first menu shows).
function(trackside_web_executable target)
  set(web ${CMAKE_SOURCE_DIR}/web)
  set(site ${CMAKE_BINARY_DIR}/site)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  target_link_options(${target} PRIVATE
    -sASYNCIFY -sASYNCIFY_IMPORTS=[trackside_wait_for_frame] -sASYNCIFY_STACK_SIZE=65536
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=5242880
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sFORCE_FILESYSTEM=1 -lidbfs.js -sEXIT_RUNTIME=1
    "SHELL:--js-library ${web}/library.js" "SHELL:--pre-js ${web}/pre.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content@/content"
    "SHELL:--preload-file ${TRACKSIDE_WEB_FONT_SUBSET}@${TRACKSIDE_WEB_FONT}")
  add_dependencies(${target} web_font)
  file(GLOB_RECURSE content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/library.js ${web}/pre.js
                                                             ${TRACKSIDE_WEB_FONT_SUBSET} ${content})
  file(GLOB page CONFIGURE_DEPENDS ${web}/page/*)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy ${page} ${site}
                     COMMENT "The page beside the game in ${site}")
endfunction()
