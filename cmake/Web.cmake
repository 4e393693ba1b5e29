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

# The font the game draws with, where it looks for it (engine/draw/GlyphAtlas.cpp).
set(TRACKSIDE_WEB_FONT /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)

# The game as trackside.js, trackside.wasm and trackside.data (content and font, preloaded), with
# the page of web/ beside them in the build folder's site/; under node the same files run
# headless. Each frame waits for the browser's next animation frame (Asyncify unwinds the loop's
# stack there, web/library.js); the data folder is the page's (IndexedDB, web/pre.js).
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
    "SHELL:--preload-file ${TRACKSIDE_WEB_FONT}@${TRACKSIDE_WEB_FONT}")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${web}/library.js ${web}/pre.js)
  file(GLOB page CONFIGURE_DEPENDS ${web}/page/*)
  add_custom_command(TARGET ${target} POST_BUILD COMMAND ${CMAKE_COMMAND} -E copy ${page} ${site}
                     COMMENT "The page beside the game in ${site}")
endfunction()
