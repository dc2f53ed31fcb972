# windows_resources(<target> ICON <file.ico> DESCRIPTION <text> VERSION <a.b.c>
#                   EXECUTION_LEVEL <asInvoker|requireAdministrator>)
#
# Gives a Windows program its icon (the first icon of the program, the one Explorer shows), a
# manifest with the execution level it asks of the system, and French version information: a
# resource script made from assets/win32/program.rc.in, compiled into the program.

set(WINDOWS_RESOURCE_TEMPLATES ${CMAKE_CURRENT_LIST_DIR}/../assets/win32)

# DLLs that the system loads for the program come from the system folder only.
function(windows_system_dll_search target)
  set(source ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/../vcl/platform/win32/SystemDllSearch.cpp)
  target_sources(${target} PRIVATE ${source})
  set_property(SOURCE ${source} TARGET_DIRECTORY ${target} PROPERTY SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()

function(windows_resources target)
  cmake_parse_arguments(RES "" "ICON;DESCRIPTION;VERSION;EXECUTION_LEVEL" "" ${ARGN})
  foreach(required ICON DESCRIPTION VERSION EXECUTION_LEVEL)
    if(NOT RES_${required})
      message(FATAL_ERROR "windows_resources(${target}): ${required} missing")
    endif()
  endforeach()
  get_target_property(RES_NAME ${target} OUTPUT_NAME)
  if(NOT RES_NAME)
    set(RES_NAME ${target})
  endif()
  get_filename_component(RES_ICON "${RES_ICON}" ABSOLUTE)
  string(REPLACE "." "," RES_VERSION_COMMAS "${RES_VERSION}.0")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_resources)
  set(RES_MANIFEST ${out}/${RES_NAME}.exe.manifest)
  configure_file(${WINDOWS_RESOURCE_TEMPLATES}/program.manifest.in ${RES_MANIFEST} @ONLY)
  configure_file(${WINDOWS_RESOURCE_TEMPLATES}/program.rc.in ${out}/${RES_NAME}.rc @ONLY)
  target_sources(${target} PRIVATE ${out}/${RES_NAME}.rc)
  windows_system_dll_search(${target})
  set_property(SOURCE ${out}/${RES_NAME}.rc TARGET_DIRECTORY ${target} APPEND PROPERTY
    OBJECT_DEPENDS ${RES_ICON} ${RES_MANIFEST})
  # A window program: no console of its own.
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()
