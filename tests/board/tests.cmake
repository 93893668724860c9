set(VELKARIS_BOARD_TEST_DIR ${CMAKE_CURRENT_LIST_DIR})
foreach(stem records_test board_reset_test hit_test_test level_file_test draw_order_test saved_game_test
             file_access_test file_access_rights_test
             file_access_shared_folder_test file_access_room_test)
  velkaris_add_test(board_${stem} SOURCES ${VELKARIS_BOARD_TEST_DIR}/${stem}.cpp LIBS velkaris_board)
endforeach()

velkaris_add_fuzzer(fuzz_level_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_level_reader.cpp
  LIBS velkaris_board)

velkaris_add_fuzzer(fuzz_save_reader
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_save_reader.cpp
  LIBS velkaris_board)
