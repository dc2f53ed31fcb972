# The programs a medium carries (included at the end of the top-level CMakeLists.txt): stripped in
# release builds, since a cold start reads the program from the medium and symbols are a third to
# a half of a Windows one; and, in the Windows build with the tests, held under their sizes (the
# portable Linux programs are held in tests/CMakeLists.txt).
foreach(program Install EffacePiloteORVEXPCI DemoSetup)
  if(TARGET ${program})
    target_link_options(${program} PRIVATE $<$<CONFIG:Release>:-s>)
  endif()
endforeach()

# Largest sizes in KB, listed with the measured ones in the README.
set(VCL_INSTALL_EXE_KB 9999)
set(VCL_REMOVER_EXE_KB 9999)
set(VCL_SETUP_EXE_KB 9999)
if(WIN32 AND VCL_BUILD_TESTS AND CMAKE_BUILD_TYPE STREQUAL "Release")
  add_test(NAME program_sizes COMMAND ${VCL_RUN_TEST} ${PROJECT_SOURCE_DIR}/tests/program-sizes.sh
    $<TARGET_FILE:Install>=${VCL_INSTALL_EXE_KB} $<TARGET_FILE:EffacePiloteORVEXPCI>=${VCL_REMOVER_EXE_KB}
    $<TARGET_FILE:DemoSetup>=${VCL_SETUP_EXE_KB})
endif()
