# Installs the built project into a fresh prefix, then builds and runs the outside project against it.
# Called with -DBUILD_DIR=..., -DSOURCE_DIR=..., -DWORK_DIR=..., -DREADME=..., -DCXX_FLAGS=..., -DCLANGXX=...
# (empty without clang), -DWITH_LIBCXX=ON|OFF and -DLIBCXX_INCLUDE_DIR=... (may be empty).
file(REMOVE_RECURSE ${WORK_DIR})

function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${ARGN}\n${output}")
    endif()
endfunction()

run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}/prefix)

# The README's embedding example is compiled with the outside project, so that it stays true.
file(READ ${README} readme)
string(REGEX MATCH "<!-- embedding example -->\n```cpp\n([^`]*)```" example "${readme}")
if(NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "The README holds no embedding example.")
endif()
file(WRITE ${WORK_DIR}/Embedding.cpp "${CMAKE_MATCH_1}")
run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G Ninja -DCMAKE_PREFIX_PATH=${WORK_DIR}/prefix
    -DEMBEDDING_EXAMPLE=${WORK_DIR}/Embedding.cpp
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_BUILD_TYPE=Debug "-DCLANGXX=${CLANGXX}" -DWITH_LIBCXX=${WITH_LIBCXX}
    "-DLIBCXX_INCLUDE_DIR=${LIBCXX_INCLUDE_DIR}")
run(${CMAKE_COMMAND} --build ${WORK_DIR}/build)
run(${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LSAN_OPTIONS=suppressions=${SOURCE_DIR}/offscreen.supp
    ${WORK_DIR}/build/host)
message(STATUS "The installed package serves an outside project.")
