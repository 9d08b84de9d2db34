# Tests of the browser build, run under node (label web). GoogleTest comes from Debian's source
# package libgtest-dev (/usr/src/googletest), compiled here like the game.
set(TINT_GTEST_SOURCE /usr/src/googletest/googletest CACHE PATH "GoogleTest's source (Debian's libgtest-dev)")
if(NOT EXISTS "${TINT_GTEST_SOURCE}/src/gtest-all.cc")
  message(FATAL_ERROR "no GoogleTest source in ${TINT_GTEST_SOURCE}: apt-get install libgtest-dev")
endif()
add_library(tint_web_gtest STATIC ${TINT_GTEST_SOURCE}/src/gtest-all.cc ${TINT_GTEST_SOURCE}/src/gtest_main.cc)
target_include_directories(tint_web_gtest SYSTEM PUBLIC ${TINT_GTEST_SOURCE}/include PRIVATE ${TINT_GTEST_SOURCE})
target_compile_definitions(tint_web_gtest PUBLIC GTEST_HAS_PTHREAD=0)
target_compile_options(tint_web_gtest PRIVATE -w)

# The desktop's replay test, unchanged: every shipped level is won by its replay in tests/replays.
add_executable(tint_web_replays ${CMAKE_SOURCE_DIR}/tests/replays_test.cpp)
target_compile_options(tint_web_replays PRIVATE ${TINT_WARNINGS})
target_link_libraries(tint_web_replays PRIVATE ${TINT_GAME_LAYERS} tint_web_gtest)
target_compile_definitions(tint_web_replays PRIVATE TINT_REPLAYS="${CMAKE_SOURCE_DIR}/tests/replays")
target_link_options(tint_web_replays PRIVATE ${TINT_NODE_LINK_OPTIONS})

# Shards run side by side (ctest -j); GoogleTest splits the levels between them.
set(TINT_WEB_REPLAY_SHARDS 8 CACHE STRING "How many node processes share the replays")
math(EXPR last "${TINT_WEB_REPLAY_SHARDS} - 1")
foreach(shard RANGE ${last})
  add_test(NAME web_replays_${shard} COMMAND node $<TARGET_FILE:tint_web_replays>)
  set_tests_properties(web_replays_${shard} PROPERTIES LABELS web TIMEOUT 600
    ENVIRONMENT "GTEST_TOTAL_SHARDS=${TINT_WEB_REPLAY_SHARDS};GTEST_SHARD_INDEX=${shard}")
endforeach()

# The headless game under node writes the same dumps and solutions as the desktop program
# (TINT_DESKTOP_GAME, default build/release/tintmaze).
add_test(NAME web_node_same_as_desktop
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/web/node_same_as_desktop_test.sh $<TARGET_FILE:tintmaze-node>
                 ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(web_node_same_as_desktop PROPERTIES LABELS web TIMEOUT 300 SKIP_RETURN_CODE 77)
