# The headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(bxxl_common OBJECT ${PROJECT_BINARY_DIR}/common.cpp)
target_link_libraries(bxxl_common PUBLIC fmt::fmt Threads::Threads)
target_include_directories(bxxl_common PUBLIC ${PROJECT_SOURCE_DIR}/src)
target_precompile_headers(bxxl_common PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <string_view> <thread> <unordered_map> <utility> <variant> <vector>
    <boost/pfr/core.hpp> <fmt/printf.h>)

# bxxl_layer(NAME FOLDER [USES libraries...]): every source below FOLDER as the object library bxxl_NAME.
function(bxxl_layer name folder)
    cmake_parse_arguments(PARSE_ARGV 2 layer "" "" USES)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/common.cpp)
    endif()
    add_library(bxxl_${name} OBJECT ${sources})
    target_link_libraries(bxxl_${name} PUBLIC bxxl_common PRIVATE ${layer_USES})
    target_precompile_headers(bxxl_${name} REUSE_FROM bxxl_common)
endfunction()
