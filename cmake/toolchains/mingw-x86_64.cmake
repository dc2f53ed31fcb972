# Windows x86_64 with Debian's mingw-w64; the programs and tests run here under wine.
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(MINGW_TRIPLET x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

find_program(WINE_PROGRAM wine)
find_program(SETARCH_PROGRAM setarch)
if(WINE_PROGRAM AND SETARCH_PROGRAM)
  # Without address randomisation: Debian's wine, having no preloader, fails about one start in a
  # thousand where the kernel puts the heap (scripts/test-windows.sh says how).
  set(CMAKE_CROSSCOMPILING_EMULATOR ${SETARCH_PROGRAM} -R ${WINE_PROGRAM})
endif()
