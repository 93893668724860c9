# The editor: its model on plain values, with archives and levels written by the tests.
if(NOT TARGET velkaris_editor_model)
  return()
endif()
set(editor_tests ${CMAKE_CURRENT_LIST_DIR})
velkaris_add_test(editor_model_test
  SOURCES ${editor_tests}/text_to_integer_test.cpp ${editor_tests}/editor_model_test.cpp
          ${editor_tests}/placing_test.cpp ${editor_tests}/palette_test.cpp ${editor_tests}/level_commands_test.cpp
          ${editor_tests}/frame_test.cpp
  LIBS velkaris_editor_model)
# Start-up and the palette tests read the sample data and its about picture.
add_dependencies(editor_model_test velkaris_sampledata_run)
target_compile_definitions(editor_model_test PRIVATE VELKARIS_EDITOR_ABOUT_JPEG="${VELKARIS_EDITOR_ABOUT_JPEG}")

# The window and its dialogs, offscreen.
find_package(Qt6 REQUIRED COMPONENTS Test)
velkaris_add_test(editor_window_test
  SOURCES ${editor_tests}/QtTestApplication.cpp ${editor_tests}/editor_window_test.cpp
  LIBS velkaris_editor Qt6::Test)
add_dependencies(editor_window_test velkaris_sampledata_run)

# The editor without a display: its one line, and the built program started without one.
velkaris_add_test(editor_no_display_test SOURCES ${editor_tests}/no_display_test.cpp LIBS velkaris_editor)
add_dependencies(editor_no_display_test Tilewright)

# A level made in the editor and won in the game, with the game's own harness and rules.
if(TARGET velkaris_game AND TARGET velkaris_sampledata_core)
  velkaris_add_test(editor_round_trip_test
    SOURCES ${editor_tests}/QtTestApplication.cpp ${editor_tests}/round_trip_test.cpp
            ${editor_tests}/../game/GameHarness.cpp
    LIBS velkaris_editor velkaris_game velkaris_sampledata_core Qt6::Test)
  add_dependencies(editor_round_trip_test velkaris_sampledata_run)
endif()
