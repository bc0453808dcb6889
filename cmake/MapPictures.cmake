# The map window's four world pictures (MAP1.bmp, MAP.bmp, MAP2.bmp, MAP3.bmp), made at build
# time from Debian's xplanet-images day and night-lights maps and placed beside the program,
# which opens them by bare name from the folder it starts in.
set(TRV_MAP_DAY_IMAGE /usr/share/xplanet/images/earth.jpg CACHE FILEPATH "Equirectangular day map")
set(TRV_MAP_NIGHT_IMAGE /usr/share/xplanet/images/night.jpg CACHE FILEPATH "Equirectangular night-lights map")
foreach(image IN ITEMS ${TRV_MAP_DAY_IMAGE} ${TRV_MAP_NIGHT_IMAGE})
  if(NOT EXISTS ${image})
    message(FATAL_ERROR "Map source ${image} is missing: install the Debian package xplanet-images")
  endif()
endforeach()

add_executable(trv_mappictures tools/mappictures/mappictures.cpp)
target_link_libraries(trv_mappictures PRIVATE Qt6::Gui trv_warnings)

set(trv_map_pictures
    ${CMAKE_BINARY_DIR}/MAP1.bmp ${CMAKE_BINARY_DIR}/MAP.bmp
    ${CMAKE_BINARY_DIR}/MAP2.bmp ${CMAKE_BINARY_DIR}/MAP3.bmp)
add_custom_command(
  OUTPUT ${trv_map_pictures}
  COMMAND trv_mappictures ${TRV_MAP_DAY_IMAGE} ${TRV_MAP_NIGHT_IMAGE} ${CMAKE_BINARY_DIR}
  DEPENDS trv_mappictures ${TRV_MAP_DAY_IMAGE} ${TRV_MAP_NIGHT_IMAGE}
  COMMENT "Making the world map pictures"
  VERBATIM)
add_custom_target(trv_map_pictures ALL DEPENDS ${trv_map_pictures})
add_dependencies(trv trv_map_pictures)
