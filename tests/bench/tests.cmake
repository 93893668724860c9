# Benchmarks are built only on request (-DVELKARIS_BENCHMARKS=ON) and are not part of the test run.
if(VELKARIS_BENCHMARKS)
  find_package(benchmark REQUIRED)
  find_package(SDL2 REQUIRED)
  # Decoding the 800 x 600 start-up pictures, with our reader and with SDL's as the yardstick.
  add_executable(bench_dib ${CMAKE_CURRENT_LIST_DIR}/bench_dib.cpp)
  set_target_properties(bench_dib PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(bench_dib PRIVATE velkaris_assets benchmark::benchmark SDL2::SDL2 velkaris_warnings)
  # The lattice of a full board's play frame, line by line on the 800 x 600 back surface.
  add_executable(bench_lattice ${CMAKE_CURRENT_LIST_DIR}/bench_lattice.cpp)
  set_target_properties(bench_lattice PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(bench_lattice PRIVATE velkaris_render benchmark::benchmark velkaris_warnings)
  # One play frame on a full board during a slide, against the same blits made straight with SDL.
  if(TARGET velkaris_game)
    add_executable(bench_play_frame ${CMAKE_CURRENT_LIST_DIR}/bench_play_frame.cpp)
    set_target_properties(bench_play_frame PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
    target_compile_definitions(bench_play_frame PRIVATE VELKARIS_RUNTIME_DIR="${VELKARIS_RUNTIME_DIR}")
    target_link_libraries(bench_play_frame PRIVATE velkaris_game benchmark::benchmark velkaris_warnings)
    if(TARGET velkaris_sampledata_run)
      add_dependencies(bench_play_frame velkaris_sampledata_run)
    endif()
  endif()
endif()

# One editor frame on a full board of the sample data.
if(VELKARIS_BENCHMARKS AND TARGET velkaris_editor_model)
  add_executable(bench_editor_frame ${CMAKE_CURRENT_LIST_DIR}/bench_editor_frame.cpp)
  set_target_properties(bench_editor_frame PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bench)
  target_link_libraries(bench_editor_frame PRIVATE velkaris_editor_model benchmark::benchmark velkaris_warnings)
  target_compile_definitions(bench_editor_frame PRIVATE VELKARIS_RUNTIME_DIR="${VELKARIS_RUNTIME_DIR}")
  add_dependencies(bench_editor_frame velkaris_sampledata_run)
endif()
