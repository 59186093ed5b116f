# Read by cpack once for each generator, with CPACK_GENERATOR naming it.
if(CPACK_GENERATOR STREQUAL "ZIP")
    # Only the portable component, at the archive's top: Quorlin.exe and its read-me.
    set(CPACK_ARCHIVE_COMPONENT_INSTALL ON)
    set(CPACK_COMPONENTS_ALL portable)
    set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
elseif(CPACK_GENERATOR STREQUAL "NSIS")
    # One install tree, without the portable component: the installer has no choices.
    set(CPACK_MONOLITHIC_INSTALL ON)
    # Next to the zip, the name says which of the two installs.
    set(CPACK_PACKAGE_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}-setup")
endif()
