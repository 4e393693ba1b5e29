# Module helpers: each module is an object library, so every component type in it links into
# the executables (types register themselves by name from static initialisers).
#
# The module graph is declared once, here and in the top CMakeLists.txt, and checked: a module uses
# only modules declared before it (so the graph has no circle), every folder it names has sources,
# its includes name exactly the modules it declares, and a mode (a way to play: career, junction,
# traffic, puzzle) includes no other mode (cmake/ModuleGraph.cmake, also a test).

# Our own code builds with warnings as errors; third-party headers come in as system includes.
function(trackside_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Woverloaded-virtual -Wsuggest-override -Werror)
  # Clang (the browser build's) has no -Wshadow=local.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wshadow=local)
  endif()
  # GCC 12 at -O2 and above warns falsely inside std::string concatenation (char_traits.h).
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

set(TRACKSIDE_MODULES "" CACHE INTERNAL "")
set_property(GLOBAL PROPERTY TRACKSIDE_DECLARED "")
set_property(GLOBAL PROPERTY TRACKSIDE_MODES "")
set_property(GLOBAL PROPERTY TRACKSIDE_BINARIES "")
set_property(GLOBAL PROPERTY TRACKSIDE_BASE "")
# For working on one module while another is mid-change: -DTRACKSIDE_SKIP_MODULES="engine_ui;engine_audio".
set(TRACKSIDE_SKIP_MODULES "" CACHE STRING "Modules left out of this build directory")

# trackside_module(name [MODE | BASE] [DIRS folders...] [DEPS modules...] [LIBS libraries...])
# The folder defaults to the name with the first '_' as '/': engine_physics -> engine/physics.
# DEPS are the modules whose headers this one includes, each declared before it. MODE marks one of
# the game's modes, which stand side by side on the shared modules and never include one another.
# BASE marks the one module, declared first and using none, that every other module and binary
# uses without declaring it (engine_compat: what one build's standard library or platform lacks).
function(trackside_module name)
  cmake_parse_arguments(M "MODE;BASE" "" "DIRS;DEPS;LIBS" ${ARGN})
  if(NOT M_DIRS)
    string(REPLACE "_" "/" dir ${name})
    set(M_DIRS ${dir})
  endif()
  get_property(declared GLOBAL PROPERTY TRACKSIDE_DECLARED)
  if(name IN_LIST declared)
    message(FATAL_ERROR "module ${name} is declared twice")
  endif()
  if(M_BASE AND (declared OR M_DEPS))
    message(FATAL_ERROR "module ${name}: the base module is declared first and uses no other")
  endif()
  get_property(base GLOBAL PROPERTY TRACKSIDE_BASE)
  if(base)
    list(APPEND M_DEPS ${base})
  endif()
  foreach(dep ${M_DEPS})
    if(NOT dep IN_LIST declared)
      message(FATAL_ERROR "module ${name} uses ${dep}, which is not a module declared before it")
    endif()
  endforeach()
  set(sources "")
  foreach(dir ${M_DIRS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    if(NOT found)
      message(FATAL_ERROR "module ${name}: ${dir}/ has no sources; declare the module once it has")
    endif()
    get_property(owner GLOBAL PROPERTY TRACKSIDE_FOLDER_${dir})
    if(owner)
      message(FATAL_ERROR "module ${name}: ${dir}/ already belongs to ${owner}")
    endif()
    set_property(GLOBAL PROPERTY TRACKSIDE_FOLDER_${dir} ${name})
    list(APPEND sources ${found})
  endforeach()
  set_property(GLOBAL PROPERTY TRACKSIDE_DEPS_${name} ${M_DEPS})
  if(M_BASE)
    set_property(GLOBAL PROPERTY TRACKSIDE_BASE ${name})
  endif()
  set_property(GLOBAL PROPERTY TRACKSIDE_DIRS_${name} ${M_DIRS})
  set_property(GLOBAL APPEND PROPERTY TRACKSIDE_DECLARED ${name})
  if(M_MODE)
    set_property(GLOBAL APPEND PROPERTY TRACKSIDE_MODES ${name})
  endif()
  if(name IN_LIST TRACKSIDE_SKIP_MODULES)
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_definitions(${name} PUBLIC GLM_FORCE_XYZW_ONLY TRACKSIDE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  foreach(dep ${M_DEPS})
    # A skipped module is no target; what uses it is left to the one working on it.
    if(TARGET ${dep})
      target_link_libraries(${name} PUBLIC ${dep})
    endif()
  endforeach()
  if(M_LIBS)
    target_link_libraries(${name} PUBLIC ${M_LIBS})
  endif()
  trackside_warnings(${name})
  set(TRACKSIDE_MODULES ${TRACKSIDE_MODULES} ${name} CACHE INTERNAL "")
endfunction()

# The module owning a folder such as engine/time, or "" when no module does.
function(trackside_module_of out folder)
  get_property(owner GLOBAL PROPERTY TRACKSIDE_FOLDER_${folder})
  set(${out} "${owner}" PARENT_SCOPE)
endfunction()

# The module and everything it uses, each once.
function(trackside_closure out)
  set(result "")
  set(todo ${ARGN})
  while(todo)
    list(POP_FRONT todo m)
    if(m IN_LIST result)
      continue()
    endif()
    list(APPEND result ${m})
    get_property(deps GLOBAL PROPERTY TRACKSIDE_DEPS_${m})
    list(APPEND todo ${deps})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# Links the objects of the given modules and of everything they use into target.
function(trackside_link target)
  trackside_closure(all ${ARGN})
  foreach(m ${all})
    if(TARGET ${m})
      target_link_libraries(${target} PRIVATE ${m})
    endif()
  endforeach()
endfunction()

# The allocator of an executable: mimalloc, except under the sanitizers, which bring their own.
# mimalloc keeps the objects of one size class together in memory, so a walk over the colliders,
# bodies and transforms of many carts reads memory in order; glibc's malloc interleaves each of
# them with everything made beside it, and such walks wait on memory once a scene outgrows the
# processor's cache. Its settings are in engine/allocator.
function(trackside_allocator target)
  # The browser build has no mimalloc either: emscripten's own allocator serves it.
  if(NOT TRACKSIDE_SANITIZE AND NOT TRACKSIDE_THREAD_SANITIZER AND NOT EMSCRIPTEN)
    if(NOT TARGET engine_allocator)
      add_library(engine_allocator OBJECT ${CMAKE_SOURCE_DIR}/engine/allocator/LargePages.cpp)
      target_link_libraries(engine_allocator PUBLIC mimalloc)
      trackside_warnings(engine_allocator)
    endif()
    target_link_libraries(${target} PRIVATE engine_allocator)
  endif()
endfunction()

# Records a binary built from the sources under dirs and linked with the given modules (and what
# they use): its includes may name only those.
function(trackside_binary_uses target dirs)
  trackside_closure(all ${ARGN})
  set_property(GLOBAL APPEND PROPERTY TRACKSIDE_BINARIES ${target})
  set_property(GLOBAL PROPERTY TRACKSIDE_DIRS_${target} ${dirs})
  set_property(GLOBAL PROPERTY TRACKSIDE_LINKS_${target} ${all})
endfunction()

# Writes the declared graph for cmake/ModuleGraph.cmake, checks it now and adds the check as a test.
function(trackside_check_module_graph)
  set(graph ${CMAKE_BINARY_DIR}/ModuleGraph.txt)
  get_property(modules GLOBAL PROPERTY TRACKSIDE_DECLARED)
  get_property(modes GLOBAL PROPERTY TRACKSIDE_MODES)
  get_property(binaries GLOBAL PROPERTY TRACKSIDE_BINARIES)
  get_property(base GLOBAL PROPERTY TRACKSIDE_BASE)
  set(text "set(GRAPH_SOURCE_DIR \"${CMAKE_SOURCE_DIR}\")\nset(GRAPH_MODULES ${modules})\nset(GRAPH_MODES ${modes})\n")
  string(APPEND text "set(GRAPH_BASE ${base})\n")
  string(APPEND text "set(GRAPH_BINARIES ${binaries})\n")
  foreach(m ${modules})
    get_property(dirs GLOBAL PROPERTY TRACKSIDE_DIRS_${m})
    get_property(deps GLOBAL PROPERTY TRACKSIDE_DEPS_${m})
    string(APPEND text "set(GRAPH_DIRS_${m} ${dirs})\nset(GRAPH_DEPS_${m} ${deps})\n")
  endforeach()
  foreach(b ${binaries})
    get_property(dirs GLOBAL PROPERTY TRACKSIDE_DIRS_${b})
    get_property(links GLOBAL PROPERTY TRACKSIDE_LINKS_${b})
    string(APPEND text "set(GRAPH_DIRS_${b} ${dirs})\nset(GRAPH_LINKS_${b} ${links})\n")
  endforeach()
  file(WRITE ${graph} "${text}")
  include(${CMAKE_SOURCE_DIR}/cmake/ModuleGraph.cmake)
  trackside_check_includes(${graph})
  if(TRACKSIDE_TESTS)
    add_test(NAME module_graph COMMAND ${CMAKE_COMMAND} -DGRAPH=${graph} -P ${CMAKE_SOURCE_DIR}/cmake/ModuleGraph.cmake)
  endif()
endfunction()
