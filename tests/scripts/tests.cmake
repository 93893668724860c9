# The installer's choice of packages and of how to install them, against fake package tools.
find_program(VELKARIS_BASH bash REQUIRED)
add_test(NAME scripts.install_deps
  COMMAND ${VELKARIS_BASH} ${CMAKE_CURRENT_LIST_DIR}/install_deps_test.sh ${PROJECT_SOURCE_DIR}/scripts)
# The play and edit commands started together, against stand-ins for cmake and the programs, and
# what a start that has to wait says.
add_test(NAME scripts.start_lock
  COMMAND ${VELKARIS_BASH} ${CMAKE_CURRENT_LIST_DIR}/start_lock_test.sh ${PROJECT_SOURCE_DIR}/scripts)
# The play and edit commands with the build folder's disk full, on a small tmpfs of their own.
add_test(NAME scripts.start_room
  COMMAND ${VELKARIS_BASH} ${CMAKE_CURRENT_LIST_DIR}/start_room_test.sh ${PROJECT_SOURCE_DIR}/scripts)
set_tests_properties(scripts.start_room PROPERTIES SKIP_RETURN_CODE 77)
