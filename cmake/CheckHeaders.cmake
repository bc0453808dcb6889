# trv_check_headers(target folder): a build check that every header under src/<folder> compiles on
# its own, with the flags of the library that holds it and without the precompiled header, which
# would otherwise give it what it forgot to include. Each header is parsed (-fsyntax-only) from a
# one-line source that includes it, and parsed again only when it or what it includes changes.
# Only the plain build runs it (TRV_CHECK_HEADERS): the checked builds would parse the same again.
function(trv_check_headers target folder)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  set(stamps)
  set(includes "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>>")
  set(definitions "$<REMOVE_DUPLICATES:$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>>")
  foreach(header IN LISTS headers)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR}/src ${header})
    set(source ${CMAKE_BINARY_DIR}/headers/${name}.cpp)
    set(stamp ${CMAKE_BINARY_DIR}/headers/${name}.ok)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${name}\"\n")
    add_custom_command(
      OUTPUT ${stamp}
      COMMAND ${CMAKE_CXX_COMPILER} ${CMAKE_CXX20_EXTENSION_COMPILE_OPTION} -fPIC -fsyntax-only
              "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
              "$<$<BOOL:${includes}>:-I$<JOIN:${includes},;-I>>"
              -MD -MT ${stamp} -MF ${stamp}.d ${source}
      COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
      DEPENDS ${header} ${source}
      DEPFILE ${stamp}.d
      COMMENT "Compiling ${name} on its own"
      COMMAND_EXPAND_LISTS VERBATIM)
    list(APPEND stamps ${stamp})
  endforeach()
  if(stamps)
    add_custom_target(${target}_headers ALL DEPENDS ${stamps})
  endif()
endfunction()
