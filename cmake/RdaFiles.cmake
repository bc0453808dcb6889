# The RDA lookup's files "RDA/<prefix>.txt", written at build time beside the program from the
# region table and the RDA field's list of district codes.
add_executable(trv_rdafiles tools/rdafiles/rdafiles.cpp)
target_link_libraries(trv_rdafiles PRIVATE trv_aids trv_warnings)
add_custom_command(
  OUTPUT ${CMAKE_BINARY_DIR}/RDA/3A.txt
  COMMAND trv_rdafiles ${CMAKE_BINARY_DIR}
  DEPENDS trv_rdafiles
  COMMENT "Writing the RDA lookup files"
  VERBATIM)
add_custom_target(trv_rda_files ALL DEPENDS ${CMAKE_BINARY_DIR}/RDA/3A.txt)
add_dependencies(trv trv_rda_files)
