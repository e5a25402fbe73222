set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Everything is compiled as -fPIC, executables too, so that one precompiled header serves every target.
set(CMAKE_CXX_COMPILE_OPTIONS_PIE -fPIC)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -fvisibility-inlines-hidden)
add_compile_options("SHELL:-Xclang -fno-pch-timestamp") # lets ccache keep what uses the precompiled header
add_compile_options(-pthread)
add_link_options(-fuse-ld=mold)

set(BXXL_SANITIZERS "" CACHE STRING "The value of -fsanitize=, or empty for none")
if(BXXL_SANITIZERS)
    add_compile_options(-fsanitize=${BXXL_SANITIZERS} -fno-sanitize-recover=all -gline-tables-only)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${BXXL_SANITIZERS})
endif()
if(BXXL_SANITIZERS MATCHES "fuzzer")
    # Unused where a target turns the sanitizers off.
    add_compile_options(-fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/fuzz_coverage_ignore.txt
        -Wno-unused-command-line-argument)
endif()
