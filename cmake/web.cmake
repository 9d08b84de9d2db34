# The browser build's layers and programs (tools/web.sh configures it with Emscripten into build/web).
# The layers are the desktop's, less SDL: sound goes through the browser's own `SoundOutput`.
#   tintmaze-node.js    the game headless under node, with the desktop's flags (files from the real disk)
#   tint_web_replays.js every shipped level's replay, under node (ctest, label web)
# platform/web/CMakeLists.txt, when there, adds the browser page.

tint_layer(tint_audio FOLDERS platform/audio EXCLUDE /MixerOutput\\.cpp$)
target_link_libraries(tint_audio PUBLIC tint_engine)

tint_layer(tint_game FOLDERS ${TINT_GAME_FOLDERS})
target_link_libraries(tint_game PUBLIC tint_engine tint_physics tint_audio)

# The command line's headless paths; app/node/ stands in for the window.
tint_layer(tint_app FOLDERS app EXCLUDE /app/WindowCommand\\.cpp$)
target_link_libraries(tint_app PUBLIC tint_game)
target_compile_definitions(tint_app PRIVATE ${TINT_APP_DEFINITIONS})

set(TINT_LAYERS tint_app tint_game tint_audio tint_physics tint_engine)
set(TINT_GAME_LAYERS tint_game tint_audio tint_physics tint_engine)

# Under node: the real file system at the real working folder, the process's environment, the
# WebAssembly compiled before main (3.1.6's asynchronous loader fetches the file by a path node
# cannot fetch), and the heap grows as the solver needs.
set(TINT_NODE_LINK_OPTIONS
  -sENVIRONMENT=node -sNODERAWFS=1 -sWASM_ASYNC_COMPILATION=0 -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1 "SHELL:--pre-js ${CMAKE_SOURCE_DIR}/app/node/environment.js")

add_executable(tintmaze-node app/main.cpp)
target_compile_options(tintmaze-node PRIVATE ${TINT_WARNINGS})
target_link_libraries(tintmaze-node PRIVATE ${TINT_LAYERS})
target_link_options(tintmaze-node PRIVATE ${TINT_NODE_LINK_OPTIONS})
set_property(TARGET tintmaze-node APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/app/node/environment.js)

if(EXISTS ${CMAKE_SOURCE_DIR}/platform/web/CMakeLists.txt)
  add_subdirectory(platform/web)
endif()

if(TINT_TESTS)
  enable_testing()
  include(cmake/web_tests.cmake)
endif()
