# The programs a medium carries (included at the end of the top-level CMakeLists.txt): stripped in
# release builds, since a cold start reads the program from the medium and symbols were a third to
# a half of a Windows one; and held under their sizes: the Windows ones in the Windows build with
# the tests, the portable Linux ones (scripts/portable.sh) in the Linux build with the tests.
foreach(program Install EffacePiloteORVEXPCI DemoSetup)
  if(TARGET ${program})
    target_link_options(${program} PRIVATE $<$<CONFIG:Release>:-s>)
    if(NOT WIN32)
      target_sources(${program} PRIVATE ${PROJECT_SOURCE_DIR}/vcl/platform/posix/ProgramReadAhead.cpp)
    endif()
  endif()
endforeach()

# Largest sizes in KB, listed with the measured ones in the README.
set(sizes ${PROJECT_SOURCE_DIR}/tests/program-sizes.sh)
if(WIN32 AND VCL_BUILD_TESTS AND CMAKE_BUILD_TYPE STREQUAL "Release")
  # i686 code is a tenth larger.
  if(CMAKE_SYSTEM_PROCESSOR STREQUAL "i686")
    set(windows_sizes 780 610 600)
  else()
    set(windows_sizes 700 530 520)
  endif()
  list(GET windows_sizes 0 install_size)
  list(GET windows_sizes 1 remover_size)
  list(GET windows_sizes 2 setup_size)
  add_test(NAME program_sizes COMMAND ${VCL_RUN_TEST} ${sizes} $<TARGET_FILE:Install>=${install_size}
    $<TARGET_FILE:EffacePiloteORVEXPCI>=${remover_size} $<TARGET_FILE:DemoSetup>=${setup_size})
elseif(VCL_BUILD_TESTS AND DEFINED VCL_PORTABLE_MEDIUM)
  add_test(NAME portable_sizes COMMAND ${VCL_RUN_TEST} ${sizes} ${VCL_PORTABLE_MEDIUM}/Install=1000
    ${VCL_PORTABLE_MEDIUM}/OrvexPCI/InstallDLL.exe=700)
  set_tests_properties(portable_sizes PROPERTIES LABELS portable)
endif()
