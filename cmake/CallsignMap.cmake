# The callsign map picture "CallsignMap.png" beside the program, made at build time from the
# same NASA day map as the map window's pictures, with the callsign prefixes written on it.
add_executable(trv_callsignmap tools/callsignmap/callsignmap.cpp)
target_link_libraries(trv_callsignmap PRIVATE Qt6::Gui trv_warnings)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/CallsignMap.png
  COMMAND trv_callsignmap ${TRV_MAP_DAY_IMAGE} ${CMAKE_BINARY_DIR}/CallsignMap.png
  DEPENDS trv_callsignmap ${TRV_MAP_DAY_IMAGE}
  COMMENT "Making the callsign map picture"
  VERBATIM)
add_custom_target(trv_callsign_map ALL DEPENDS ${CMAKE_BINARY_DIR}/CallsignMap.png)
add_dependencies(trv trv_callsign_map)
