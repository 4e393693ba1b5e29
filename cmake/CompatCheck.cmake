# Keeps the desktop and browser builds one source: outside engine/compat, no code includes a header
# that one build's standard library or platform lacks or names differently, and none asks which
# platform it is on; engine/compat/README.md says what to include instead.
# Runs at configure time and as the test compat_headers:
#   cmake -DROOT=<source dir> [-DDIRS=<one folder>] [-DSKIP=<folder left out>] -P <this>
# The folders looked through are engine, game, app, tests and bench unless DIRS names one.

cmake_policy(VERSION 3.25)

# What to write instead of each forbidden thing.
set(_instead_coroutine "#include \"engine/compat/Coroutine.h\"")
set(_instead_charconv "#include \"engine/compat/Charconv.h\"")
set(_instead_gl "#include \"engine/compat/Gl.h\"")
set(_instead_egl "#include \"engine/compat/Egl.h\"")
set(_instead_platform "a function of engine/compat (engine/compat/Browser.h, or a new one there)")

function(trackside_check_compat root dirs skip)
  set(errors "")
  foreach(dir ${dirs})
    file(GLOB_RECURSE files ${root}/${dir}/*.h ${root}/${dir}/*.cpp ${root}/${dir}/*.inl)
    foreach(f ${files})
      file(RELATIVE_PATH rel ${root} ${f})
      if(rel MATCHES "^engine/compat/" OR (skip AND rel MATCHES "^${skip}/"))
        continue()
      endif()
      file(STRINGS ${f} lines REGEX "#[ \t]*include[ \t]*<|__EMSCRIPTEN__|EMSCRIPTEN")
      foreach(line ${lines})
        set(instead "")
        if(line MATCHES "#[ \t]*include[ \t]*<(experimental/)?coroutine>")
          set(instead ${_instead_coroutine})
        elseif(line MATCHES "#[ \t]*include[ \t]*<charconv>")
          set(instead ${_instead_charconv})
        elseif(line MATCHES "#[ \t]*include[ \t]*<(epoxy/gl|GLES[23]/|GL/)")
          set(instead ${_instead_gl})
        elseif(line MATCHES "#[ \t]*include[ \t]*<(epoxy/egl|EGL/)")
          set(instead ${_instead_egl})
        elseif(line MATCHES "#[ \t]*include[ \t]*<emscripten|__EMSCRIPTEN__|[^_A-Za-z]EMSCRIPTEN")
          set(instead ${_instead_platform})
        endif()
        if(instead)
          string(STRIP "${line}" shown)
          list(APPEND errors "${rel}: \"${shown}\": use ${instead}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(errors)
    list(JOIN errors "\n  " text)
    message(FATAL_ERROR "Code outside engine/compat that only one of the desktop and browser builds takes:\n  ${text}")
  endif()
endfunction()

set(TRACKSIDE_COMPAT_DIRS engine game app tests bench)
# The planted tree the check's own test runs it on (tests/CMakeLists.txt).
set(TRACKSIDE_COMPAT_PLANTED tests/compat_check)

if(CMAKE_SCRIPT_MODE_FILE AND ROOT)
  if(NOT DIRS)
    set(DIRS ${TRACKSIDE_COMPAT_DIRS})
  endif()
  trackside_check_compat("${ROOT}" "${DIRS}" "${SKIP}")
endif()
