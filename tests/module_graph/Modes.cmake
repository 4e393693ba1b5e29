# A declared graph of two modes on a shared module, which the sources beside it break: one mode,
# and a test of it, include the other.
set(GRAPH_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(GRAPH_MODULES game_shared game_y game_x)
set(GRAPH_MODES game_y game_x)
set(GRAPH_BINARIES test_game_x)
set(GRAPH_DIRS_game_shared game/shared)
set(GRAPH_DEPS_game_shared "")
set(GRAPH_DIRS_game_y game/y)
set(GRAPH_DEPS_game_y game_shared)
set(GRAPH_DIRS_game_x game/x)
set(GRAPH_DEPS_game_x game_shared game_y)
set(GRAPH_DIRS_test_game_x tests/game/x)
set(GRAPH_LINKS_test_game_x game_x game_y game_shared)
