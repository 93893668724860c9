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
