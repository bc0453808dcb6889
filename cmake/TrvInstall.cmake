# `cmake --install build --prefix <prefix>` lays the program out as a Linux desktop program:
#   bin/trv                                the program
#   lib/trv/trv_webview.so                 the browser engine's module, loaded on first use
#   share/trv/                             its files: RDA/, CallsignMap.png and the map pictures
#   share/applications/trv.desktop         its menu entry, which starts it in share/trv/, where
#                                          the map window opens its pictures by bare name
#   share/icons/hicolor/<n>x<n>/apps/trv.png   its icon
# The program finds share/trv/ and lib/trv/ by their place relative to its own folder, so the
# layout holds under any prefix; $TRV_PROGRAM_DIR still names another folder for its files.
include(GNUInstallDirs)
set(TRV_INSTALL_FILES ${CMAKE_INSTALL_DATADIR}/trv)
set(TRV_INSTALL_MODULES ${CMAKE_INSTALL_LIBDIR}/trv)
file(RELATIVE_PATH files_from_program /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TRV_INSTALL_FILES})
file(RELATIVE_PATH modules_from_program /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${TRV_INSTALL_MODULES})
target_compile_definitions(trv_app PRIVATE TRV_INSTALLED_FILES="${files_from_program}")
target_compile_definitions(trv_toolkit PRIVATE TRV_INSTALLED_MODULES="${modules_from_program}")

# The icon, drawn as the program draws its windows' icon, at the theme's sizes.
add_executable(trv_appicon tools/appicon/appicon.cpp)
target_link_libraries(trv_appicon PRIVATE trv_toolkit trv_warnings)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/icons/48x48/apps/trv.png
  COMMAND trv_appicon ${CMAKE_BINARY_DIR}/icons
  DEPENDS trv_appicon
  COMMENT "Drawing the program's icon"
  VERBATIM)
add_custom_target(trv_app_icon ALL DEPENDS ${CMAKE_BINARY_DIR}/icons/48x48/apps/trv.png)
add_dependencies(trv trv_app_icon)

install(TARGETS trv RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS trv_webview LIBRARY DESTINATION ${TRV_INSTALL_MODULES})
install(FILES ${CMAKE_BINARY_DIR}/CallsignMap.png ${trv_map_pictures} DESTINATION ${TRV_INSTALL_FILES})
install(DIRECTORY ${CMAKE_BINARY_DIR}/RDA DESTINATION ${TRV_INSTALL_FILES})
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
# The entry names the program and its folder by full path, known only once the prefix is: it is
# written when installing, into the prefix given then.
install(CODE "
  set(TRV_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/trv\")
  set(TRV_FILES \"\${CMAKE_INSTALL_PREFIX}/${TRV_INSTALL_FILES}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/trv.desktop.in\" \"${CMAKE_BINARY_DIR}/install/trv.desktop\" @ONLY)
  file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\" TYPE FILE
       FILES \"${CMAKE_BINARY_DIR}/install/trv.desktop\")
")
