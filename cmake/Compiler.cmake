option(MIREBLOOM_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
option(MIREBLOOM_FUZZ "Build the fuzz targets: needs clang, whose libFuzzer guides them by the coverage of all code" OFF)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)

# At -O3, GCC 12 gives false warnings inside the standard library's strings.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

# Option structs are filled by name, and leave the rest to their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers -Wno-restrict)

if(MIREBLOOM_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=address,undefined)
endif()

# Every library is instrumented for coverage, so that the fuzzer learns from the runtime's code and not only from the
# targets', but for the loops over pixels that fuzz/uninstrumented.txt names. The address sanitizer also counts the
# live heap that the targets measure.
if(MIREBLOOM_FUZZ)
    add_compile_options(-fsanitize=address,fuzzer-no-link -fno-omit-frame-pointer -g1
                        -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/uninstrumented.txt)
    add_link_options(-fsanitize=address)
endif()

# The build folder has the shape of an installation, so the program finds its files in one way in both.
set(MIREBLOOM_LIBRARY_DIR lib/mirebloom)
set(MIREBLOOM_PACKAGE_DIR share/mirebloom/package)
set(MIREBLOOM_BUILDS_DIR share/mirebloom/builds)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${MIREBLOOM_LIBRARY_DIR})
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${MIREBLOOM_LIBRARY_DIR}" "$ORIGIN")
