# The game looks for its resources beside its executable, and then where an installation puts them.
include(GNUInstallDirs)

file(CREATE_LINK "${PROJECT_SOURCE_DIR}/resources" "${PROJECT_BINARY_DIR}/resources" SYMBOLIC)
install(TARGETS krumholt)
install(TARGETS krumholt)
install(DIRECTORY resources/ DESTINATION "${CMAKE_INSTALL_DATADIR}/krumholt")

# Relative, so that an installed tree can be moved.
file(RELATIVE_PATH installed_resources "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/krumholt")
set_source_files_properties(src/platform/desktop/Environment.cpp TARGET_DIRECTORY desktop
                            PROPERTIES COMPILE_DEFINITIONS KRUMHOLT_INSTALLED_RESOURCES="${installed_resources}")
