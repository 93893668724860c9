# The sample data: the levels are solvable under the play rules, and the archives the tool wrote
# read back through the programs' own readers.
velkaris_add_test(tools_levels SOURCES ${CMAKE_CURRENT_LIST_DIR}/levels_test.cpp LIBS velkaris_sampledata_core)
velkaris_add_test(tools_archives SOURCES ${CMAKE_CURRENT_LIST_DIR}/archives_test.cpp
                  LIBS velkaris_sampledata_core velkaris_assets)
# Both read the untouched copy of the set the build's run of the tool keeps in its work folder;
# the archives test also finds the save folder and the options file in the program folder.
add_dependencies(tools_levels velkaris_sampledata_run)
add_dependencies(tools_archives velkaris_sampledata_run)
# Sample files are written only where they are missing or still the tool's own; the last cases
# run the tool itself, also over a read-only program folder and twice at once.
velkaris_add_test(tools_sample_files SOURCES ${CMAKE_CURRENT_LIST_DIR}/sample_files_test.cpp
                  LIBS velkaris_sampledata_core)
target_compile_definitions(tools_sample_files PRIVATE VELKARIS_SAMPLEDATA_TOOL="$<TARGET_FILE:velkaris_sampledata>")
add_dependencies(tools_sample_files velkaris_sampledata)
# The sample sounds: the music and all four effects at once stay under full scale, and each is
# clearly heard.
velkaris_add_test(tools_sounds SOURCES ${CMAKE_CURRENT_LIST_DIR}/sounds_test.cpp LIBS velkaris_sampledata_core)
