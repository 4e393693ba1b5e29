# The browser build: Debian's emscripten, with the libraries scripts/web-libraries built from
# Debian's source packages in TRACKSIDE_WEB_LIBRARIES (a folder laid out as an install prefix).
# Used for those libraries too, so they and the game find one another the same way.

if(NOT DEFINED TRACKSIDE_WEB_LIBRARIES)
  set(TRACKSIDE_WEB_LIBRARIES "$ENV{TRACKSIDE_WEB_LIBRARIES}")
endif()
if(NOT EXISTS "${TRACKSIDE_WEB_LIBRARIES}" AND NOT TRACKSIDE_WEB_BUILDING_LIBRARIES)
  message(FATAL_ERROR "The browser build needs the libraries scripts/web sets up: run scripts/web build "
                      "(or set TRACKSIDE_WEB_LIBRARIES to the folder it prints)")
endif()
# Passed on to try_compile projects, which read toolchain files afresh.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TRACKSIDE_WEB_LIBRARIES TRACKSIDE_WEB_BUILDING_LIBRARIES)

find_program(TRACKSIDE_EMCC emcc REQUIRED)
get_filename_component(_emcc "${TRACKSIDE_EMCC}" REALPATH)
get_filename_component(_emscripten_root "${_emcc}" DIRECTORY)
include("${_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake")

list(APPEND CMAKE_FIND_ROOT_PATH "${TRACKSIDE_WEB_LIBRARIES}")
list(APPEND CMAKE_PREFIX_PATH "${TRACKSIDE_WEB_LIBRARIES}")
