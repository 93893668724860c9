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
