# The Windows programs' resources, once every program target exists (included at the end of the
# top-level CMakeLists.txt).
include(${CMAKE_CURRENT_LIST_DIR}/WindowsResources.cmake)

set(NORDALE_VERSION 1.0.0)
if(TARGET Install)
  windows_resources(Install ICON ${PROJECT_SOURCE_DIR}/assets/install.ico
    DESCRIPTION "Menu de démarrage du CD NORDALE" VERSION ${NORDALE_VERSION}
    EXECUTION_LEVEL asInvoker)
endif()
# It deletes keys and files of the whole machine: it asks for the administrator's rights.
if(TARGET EffacePiloteORVEXPCI)
  windows_resources(EffacePiloteORVEXPCI ICON ${PROJECT_SOURCE_DIR}/assets/effacepilote.ico
    DESCRIPTION "Effacement du pilote ORVEX-PCI" VERSION ${NORDALE_VERSION}
    EXECUTION_LEVEL requireAdministrator)
endif()
if(TARGET DemoSetup)
  windows_resources(DemoSetup ICON ${PROJECT_SOURCE_DIR}/assets/install.ico
    DESCRIPTION "Programme d'installation de démonstration" VERSION ${NORDALE_VERSION}
    EXECUTION_LEVEL asInvoker)
endif()
# The author's console tool: no resources, the same search of DLLs.
if(TARGET support)
  windows_system_dll_search(support)
endif()
