# Settings of the Windows builds (mingw-w64), included by the top-level CMakeLists.txt.

# Resource scripts: the programs' icons, manifests and version information.
enable_language(RC)

# Static programs: nothing but the system's own DLLs is needed beside them.
add_link_options(-static -static-libgcc -static-libstdc++)
# The wide (W) Win32 functions by default; windows.h without its min and max macros.
add_compile_definitions(UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN)
# The API level of Windows 7: everything the backend calls is there.
add_compile_definitions(_WIN32_WINNT=0x0601 WINVER=0x0601)

if(CMAKE_CROSSCOMPILING AND VCL_BUILD_TESTS)
  # No GoogleTest is packaged for mingw: it is built from Debian's sources, and find_package(GTest)
  # is pointed at that build.
  include(FetchContent)
  set(GOOGLETEST_SOURCE_DIR /usr/src/googletest CACHE PATH "GoogleTest sources (Debian: googletest)")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  FetchContent_Declare(GTest SOURCE_DIR ${GOOGLETEST_SOURCE_DIR} OVERRIDE_FIND_PACKAGE)
  FetchContent_MakeAvailable(GTest)
endif()
