# The shared surfaces and blits, without the game.
set(render_tests ${CMAKE_CURRENT_LIST_DIR})
velkaris_add_test(render_surface_test SOURCES ${render_tests}/surface_test.cpp ${render_tests}/picture_surfaces_test.cpp
  ${render_tests}/line_test.cpp ${render_tests}/draw_list_test.cpp LIBS velkaris_render)
velkaris_add_test(render_window_present_test SOURCES ${render_tests}/window_present_test.cpp LIBS velkaris_render)
# The line tests' reference walk takes some 2^31 steps for a line from the int range's end to
# the surface: unoptimised, as in the sanitizer build, that is many seconds a line.
set_source_files_properties(${render_tests}/line_test.cpp PROPERTIES COMPILE_OPTIONS -O2)
velkaris_add_test(render_no_display_message_test SOURCES ${render_tests}/no_display_message_test.cpp LIBS velkaris_render)
