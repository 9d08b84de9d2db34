# The libraries of the browser build. nlohmann-json is header-only: its Debian headers are used as
# they are, from a folder of their own (the rest of /usr/include is the desktop's C library). Box2D is
# the desktop's own version, 2.4.1, compiled from Debian's source package (tools/web.sh fetches it
# with apt-get source) with the flags Debian builds it with, so a step computes the same numbers in
# both builds and every replay wins in both.

set(TINT_BOX2D_SOURCE "${CMAKE_SOURCE_DIR}/build/web-deps/box2d-2.4.1" CACHE PATH
    "Box2D's unpacked Debian source package (tools/web.sh fetches it)")
set(TINT_JSON_HEADERS /usr/include/nlohmann CACHE PATH "nlohmann-json's headers (Debian's nlohmann-json3-dev)")

# Exceptions are off by default in Emscripten; the JSON library throws, and so does the game. No
# contraction of a*b+c, so no build computes a number differently from the desktop's.
# -O2 as the desktop's RelWithDebInfo, without its debug information (a much larger .wasm).
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
add_compile_options(-fexceptions -ffp-contract=off)
# libc++ 13 has coroutines only as <experimental/coroutine> (platform/compat/StdCompat.h), which
# clang 14 calls deprecated.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions)

if(NOT EXISTS "${TINT_JSON_HEADERS}/json.hpp")
  message(FATAL_ERROR "no nlohmann-json headers in ${TINT_JSON_HEADERS}: apt-get install nlohmann-json3-dev")
endif()
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/json-include")
file(CREATE_LINK "${TINT_JSON_HEADERS}" "${CMAKE_BINARY_DIR}/json-include/nlohmann" SYMBOLIC)
add_library(tint_json INTERFACE)
target_include_directories(tint_json SYSTEM INTERFACE "${CMAKE_BINARY_DIR}/json-include")
add_library(nlohmann_json::nlohmann_json ALIAS tint_json)

if(NOT EXISTS "${TINT_BOX2D_SOURCE}/src/dynamics/b2_world.cpp")
  message(FATAL_ERROR "no Box2D source in ${TINT_BOX2D_SOURCE}: build with tools/web.sh, which fetches it")
endif()
# The same Box2D as the desktop's: its headers must match the installed ones byte for byte.
file(GLOB box2d_headers RELATIVE "${TINT_BOX2D_SOURCE}/include/box2d" "${TINT_BOX2D_SOURCE}/include/box2d/*.h")
foreach(header ${box2d_headers})
  file(SHA256 "${TINT_BOX2D_SOURCE}/include/box2d/${header}" ours)
  if(EXISTS "/usr/include/box2d/${header}")
    file(SHA256 "/usr/include/box2d/${header}" installed)
    if(NOT ours STREQUAL installed)
      message(FATAL_ERROR "Box2D in ${TINT_BOX2D_SOURCE} is not the desktop's: box2d/${header} differs")
    endif()
  endif()
endforeach()
file(GLOB_RECURSE box2d_sources "${TINT_BOX2D_SOURCE}/src/*.cpp")
add_library(tint_box2d STATIC ${box2d_sources})
target_include_directories(tint_box2d SYSTEM PUBLIC "${TINT_BOX2D_SOURCE}/include"
                           PRIVATE "${TINT_BOX2D_SOURCE}/src")
# Debian's flags: -O2 and Box2D's asserts left on (no NDEBUG), whatever the game's build type.
target_compile_options(tint_box2d PRIVATE -O2 -UNDEBUG -w)
set_target_properties(tint_box2d PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
add_library(box2d::box2d ALIAS tint_box2d)
