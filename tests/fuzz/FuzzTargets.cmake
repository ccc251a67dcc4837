# The fuzz targets, for the replay build (with the project's compiler) and the
# libFuzzer build (with clang++) alike: each target's check and what it needs
# besides the lightingset library.
set(FuzzTargets reader splitter)
set(FuzzSources_reader
    ${CMAKE_CURRENT_LIST_DIR}/ReaderFuzzer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../lightingset/ViewRecorder.cpp
)
set(FuzzSources_splitter ${CMAKE_CURRENT_LIST_DIR}/SplitterFuzzer.cpp)

# Executable: target Target's check, linked with lightingset and the sources
# given after the name (a main, or none for libFuzzer's own).
function(add_fuzz_executable Executable Target)
    add_executable(${Executable} ${FuzzSources_${Target}} ${ARGN})
    target_include_directories(${Executable} PRIVATE
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../lightingset
    )
    target_link_libraries(${Executable} PRIVATE lightingset)
endfunction()
