file(GLOB VELKARIS_ASSETS_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_test.cpp)
foreach(source IN LISTS VELKARIS_ASSETS_TEST_SOURCES)
  get_filename_component(stem ${source} NAME_WE)
  velkaris_add_test(assets_${stem} SOURCES ${source} LIBS velkaris_assets)
endforeach()
velkaris_add_fuzzer(fuzz_wave SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_wave.cpp LIBS velkaris_assets)
velkaris_add_fuzzer(fuzz_archive_reader SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_archive_reader.cpp LIBS velkaris_assets)

# The BMP Suite test compares decoded pictures with the suite's PNG references.
find_package(PNG REQUIRED)
if(TARGET assets_graphics_bmpsuite_test)
  target_link_libraries(assets_graphics_bmpsuite_test PRIVATE PNG::PNG)
endif()

# The JPEG test encodes its own pictures.
find_package(JPEG REQUIRED)
if(TARGET assets_graphics_jpeg_test)
  target_link_libraries(assets_graphics_jpeg_test PRIVATE JPEG::JPEG)
endif()
velkaris_add_fuzzer(fuzz_dib SOURCES ${CMAKE_CURRENT_LIST_DIR}/../fuzz/fuzz_dib.cpp LIBS velkaris_assets)

# A missing data folder skips where the data is optional and fails where the run requires it.
add_executable(assets_testdata_requirement_check ${CMAKE_CURRENT_LIST_DIR}/testdata_requirement_check.cpp)
set_target_properties(assets_testdata_requirement_check PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
target_link_libraries(assets_testdata_requirement_check PRIVATE GTest::gtest GTest::gtest_main velkaris_warnings)
add_test(NAME assets.testdata_optional_skips COMMAND assets_testdata_requirement_check)
set_tests_properties(assets.testdata_optional_skips PROPERTIES
  ENVIRONMENT VELKARIS_REQUIRE_TESTDATA=0 PASS_REGULAR_EXPRESSION "\\[  SKIPPED \\] 1 test")
add_test(NAME assets.testdata_required_fails COMMAND assets_testdata_requirement_check)
set_tests_properties(assets.testdata_required_fails PROPERTIES
  ENVIRONMENT VELKARIS_REQUIRE_TESTDATA=1 PASS_REGULAR_EXPRESSION "\\[  FAILED  \\] TestDataRequirement")
