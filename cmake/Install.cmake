# The game looks for its resources beside its executable, and then where an installation puts them.
include(GNUInstallDirs)

file(CREATE_LINK "${PROJECT_SOURCE_DIR}/resources" "${PROJECT_BINARY_DIR}/resources" SYMBOLIC)
install(TARGETS krumholt)
install(DIRECTORY resources/ DESTINATION "${CMAKE_INSTALL_DATADIR}/krumholt")

# What a desktop needs to list the game in its menu: an entry, its icons and the software centre's
# description, all under the game's identifier.
foreach(file IN ITEMS desktop metainfo.xml)
  configure_file("desktop/krumholt.${file}.in" "desktop/${KRUMHOLT_APP_ID}.${file}" @ONLY)
endforeach()
install(FILES "${PROJECT_BINARY_DIR}/desktop/${KRUMHOLT_APP_ID}.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${PROJECT_BINARY_DIR}/desktop/${KRUMHOLT_APP_ID}.metainfo.xml"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
file(GLOB icons RELATIVE "${PROJECT_SOURCE_DIR}/desktop/icons" CONFIGURE_DEPENDS
     "${PROJECT_SOURCE_DIR}/desktop/icons/*/krumholt.*")
foreach(icon IN LISTS icons)
  cmake_path(GET icon PARENT_PATH size)
  cmake_path(GET icon EXTENSION LAST_ONLY extension)
  install(FILES "desktop/icons/${icon}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps"
          RENAME "${KRUMHOLT_APP_ID}${extension}")
endforeach()

# Relative, so that an installed tree can be moved.
file(RELATIVE_PATH installed_resources "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/krumholt")
set_source_files_properties(src/platform/desktop/Environment.cpp TARGET_DIRECTORY desktop
                            PROPERTIES COMPILE_DEFINITIONS KRUMHOLT_INSTALLED_RESOURCES="${installed_resources}")
