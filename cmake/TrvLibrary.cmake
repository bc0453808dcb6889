# trv_library(folder deps...): a static library trv_<folder> from every source in src/<folder>.
# The cross-layer dependencies of the program are circular only through the program's own
# windows (app/ reaches down, later windows reach Form1), so program folders are linked as a group.
function(trv_library folder)
  file(GLOB sources CONFIGURE_DEPENDS
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp
       ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
  if(NOT sources)
    set(sources ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(trv_${folder} STATIC ${sources})
  target_include_directories(trv_${folder} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  set(deps)
  foreach(dep IN LISTS ARGN)
    if(TARGET trv_${dep})
      list(APPEND deps trv_${dep})
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  target_link_libraries(trv_${folder} PUBLIC ${deps})
  target_link_libraries(trv_${folder} PRIVATE trv_warnings)
endfunction()
