# The game: its pieces on their own, and the whole game run headless on the sample data.
if(NOT TARGET velkaris_game)
  return()
endif()
set(game_tests ${CMAKE_CURRENT_LIST_DIR})
velkaris_add_test(game_ini_file_test SOURCES ${game_tests}/ini_file_test.cpp LIBS velkaris_game)
velkaris_add_test(game_options_test SOURCES ${game_tests}/options_test.cpp LIBS velkaris_game)
velkaris_add_test(game_level_list_test SOURCES ${game_tests}/level_list_test.cpp LIBS velkaris_game)
velkaris_add_test(game_text_renderer_test SOURCES ${game_tests}/text_renderer_test.cpp LIBS velkaris_game)
velkaris_add_test(game_frame_schedule_test SOURCES ${game_tests}/frame_schedule_test.cpp LIBS velkaris_game)
velkaris_add_test(game_form_test
  SOURCES ${game_tests}/GameHarness.cpp ${game_tests}/startup_test.cpp ${game_tests}/menu_screens_test.cpp
          ${game_tests}/options_screen_test.cpp ${game_tests}/frame_test.cpp
          ${game_tests}/play_input_test.cpp ${game_tests}/play_drawing_test.cpp
          ${game_tests}/level_select_test.cpp ${game_tests}/save_slots_test.cpp
          ${game_tests}/shown_frames_test.cpp
  LIBS velkaris_game)
# The harness copies the sample data and the startup test runs the program itself.
add_dependencies(game_form_test Orvandel)
if(TARGET velkaris_sampledata_run)
  add_dependencies(game_form_test velkaris_sampledata_run)
endif()
velkaris_add_test(game_sound_device_test SOURCES ${game_tests}/sound_device_test.cpp LIBS velkaris_game)
velkaris_add_test(game_sdl_platform_test SOURCES ${game_tests}/sdl_platform_test.cpp LIBS velkaris_game)
# It also starts the program itself without a display.
add_dependencies(game_sdl_platform_test Orvandel)
# The loop on a real X display: the test starts an Xvfb of its own.
velkaris_add_test(game_sdl_loop_test SOURCES ${game_tests}/sdl_loop_test.cpp LIBS velkaris_game)
velkaris_add_fuzzer(fuzz_option_file SOURCES ${game_tests}/../fuzz/fuzz_option_file.cpp LIBS velkaris_game)
velkaris_add_test(game_play_rules_test SOURCES ${game_tests}/play_rules_test.cpp LIBS velkaris_game)
# Plays every sample level along the sample tool's solutions.
if(TARGET velkaris_sampledata_core)
  velkaris_add_test(game_play_through_test
    SOURCES ${game_tests}/GameHarness.cpp ${game_tests}/play_through_test.cpp
    LIBS velkaris_game velkaris_sampledata_core)
  add_dependencies(game_play_through_test velkaris_sampledata_run)
endif()
velkaris_add_test(game_number_field_test SOURCES ${game_tests}/number_field_test.cpp LIBS velkaris_game)
