# trv_precompile(target [headers...]): the outside headers of cmake/precompiled.h, and any given,
# compiled once for the target, which must reach QtWidgets. Its sources see them first.
function(trv_precompile target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h ${ARGN})
endfunction()

# The one compilation of cmake/precompiled.h that every library reuses. It is made with the
# flags all of them share (QtWidgets' and our warnings); a library adds only definitions and
# include folders the headers never read, which leave a precompiled header valid.
add_library(trv_precompiled STATIC ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
target_link_libraries(trv_precompiled PRIVATE Qt6::Widgets trv_warnings)
trv_precompile(trv_precompiled)

# trv_library(folder deps...): a static library trv_<folder> from every source under src/<folder>.
# A dependency naming a source folder links that folder's library, which must be declared before:
# libraries link only downwards. Each library is recorded for the layer check (trv_layer below).
function(trv_library folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(trv_${folder} STATIC ${sources})
  target_include_directories(trv_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set(deps)
  foreach(dep IN LISTS ARGN)
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${dep})
      if(NOT TARGET trv_${dep})
        message(FATAL_ERROR "trv_${folder} links ${dep}, which is not declared before it: libraries link downwards only.")
      endif()
      list(APPEND deps trv_${dep})
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(trv_${folder} PUBLIC ${deps})
  target_link_libraries(trv_${folder} PRIVATE trv_warnings)
  # A library on QtCore alone (the keyboard tables) cannot take the widgets' headers.
  if(deps MATCHES "trv_|Qt6::Widgets")
    target_precompile_headers(trv_${folder} REUSE_FROM trv_precompiled)
  endif()
  trv_layer(trv_${folder} ${folder})
  if(TRV_CHECK_HEADERS)
    trv_check_headers(trv_${folder} ${folder})
  endif()
endfunction()

# trv_layer(target sources [headers...]), called once the target's links are set: records for the
# layer check (cmake/CheckLayers.cmake) that the sources (a folder or a file under src/) may
# include the folders of the libraries the target links, and the headers named (paths under src/)
# that the target builds itself. The check holds the includes equal to that.
function(trv_layer target sources)
  get_target_property(links ${target} LINK_LIBRARIES)
  set(reach)
  foreach(link IN LISTS links)
    if(link MATCHES "^trv_(.+)$")
      # Nested: a variable in a condition is expanded before the match in it sets one.
      if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${CMAKE_MATCH_1})
        list(APPEND reach ${CMAKE_MATCH_1})
      endif()
    endif()
  endforeach()
  list(APPEND reach ${ARGN})
  list(JOIN reach "," reach)
  set_property(GLOBAL APPEND PROPERTY TRV_LAYERS "${target}:${sources}:${reach}")
endfunction()
