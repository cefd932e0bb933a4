# Language, warnings, sanitizers, and what keeps rebuilds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${FW_PROGRAM_DIR}")

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers -pthread)
if(FW_WARNINGS_AS_ERRORS)
    add_compile_options(-Werror)
endif()

if(FW_FUZZ)
    add_compile_options(-O1 -fsanitize=fuzzer-no-link)
endif()

if(FW_TESTS OR FW_FUZZ)
    add_compile_options(-g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
endif()

if(FW_SANITIZERS)
    add_compile_options(-fsanitize=${FW_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${FW_SANITIZERS})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # Without this allowance ccache gives up on every file that uses the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        "${CCACHE}")
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
