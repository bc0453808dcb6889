# cmake -DCHECKER=<CheckLayers.cmake> -DWORK=<folder> -P checklayers_cases.cmake
# Runs the layer check over a small source tree per case: app/ links toolkit/ and may not reach
# windows/, whichever way the include is spelt and whatever kind of file holds it.
cmake_minimum_required(VERSION 3.25)

# file under src/app | include line | the fault expected ("" when the check passes)
set(cases
  "a.cpp|#include \"windows/main/tform1.h\"|app/a.cpp includes windows/main/tform1.h"
  "a.cpp|#include \"app/../windows/main/tform1.h\"|app/a.cpp includes windows/main/tform1.h"
  "a.cpp|#include \"./../windows/main/tform1.h\"|app/a.cpp includes windows/main/tform1.h"
  "a.cpp|#  include <toolkit/../windows/main/tform1.h>|app/a.cpp includes windows/main/tform1.h"
  "a.hpp|#include \"windows/main/tform1.h\"|app/a.hpp includes windows/main/tform1.h"
  "a.hh|#include \"windows/main/tform1.h\"|app/a.hh includes windows/main/tform1.h"
  "a.inl|#include \"windows/main/tform1.h\"|app/a.inl includes windows/main/tform1.h"
  "a.cpp|#include \"app/../toolkit/t.h\"|"
  "a.cpp|#include \"../app/b.h\"|"
  "a.cpp|#include <QString>|"
)

set(index 0)
set(failed)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 line)
  list(LENGTH case parts)
  set(expected)
  if(parts GREATER 2)
    list(GET case 2 expected)
  endif()

  set(tree ${WORK}/case${index})
  math(EXPR index "${index} + 1")
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/src/toolkit/t.h "#pragma once\n")
  file(WRITE ${tree}/src/app/b.h "#include \"toolkit/t.h\"\n")
  file(WRITE ${tree}/src/windows/main/tform1.h "#include \"app/b.h\"\n")
  file(WRITE ${tree}/src/app/${file} "${line}\n")
  file(WRITE ${tree}/layers.txt "trv_toolkit:toolkit:\ntrv_app:app:toolkit\ntrv_windows:windows:app\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DLAYERS=${tree}/layers.txt -P ${CHECKER}
                  RESULT_VARIABLE result ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \t\n]+" " " output "${output}")   # the message comes wrapped
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      list(APPEND failed "${file} with ${line}: the check failed:\n${output}")
    endif()
  elseif(result EQUAL 0 OR NOT output MATCHES "src/${expected}, but trv_app does not link windows/")
    list(APPEND failed "${file} with ${line}: expected \"${expected}\", got ${result}:\n${output}")
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n" text)
  message(FATAL_ERROR "${text}")
endif()
