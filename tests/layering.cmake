# Fails when a source includes a header of a floor above its own, or of the folder beside
# it on the same floor. Run as: cmake -DKV_SOURCE_DIR=<tree> -P layering.cmake
#
# The floors, lowest first; a unit is a folder, except that the report gathering
# (reports/reportdata.*) is a floor of its own below the shared widgets:
#   datastore <- engine <- reportdata <- widgets <- settings, reports <- mainwindow <- app
set(KV_FLOOR_datastore 0)
set(KV_FLOOR_engine 1)
set(KV_FLOOR_reportdata 2)
set(KV_FLOOR_widgets 3)
set(KV_FLOOR_settings 4)
set(KV_FLOOR_reports 4)
set(KV_FLOOR_mainwindow 5)
set(KV_FLOOR_app 6)

# The unit a path below the tree belongs to ("reports/reportdata.h" -> reportdata).
function(kv_unit path out)
  string(REGEX MATCH "^[a-z]+" folder "${path}")
  if(path MATCHES "^reports/reportdata\\.")
    set(folder reportdata)
  endif()
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

set(faults "")
foreach(folder datastore engine widgets settings reports mainwindow app)
  file(GLOB sources RELATIVE ${KV_SOURCE_DIR} ${KV_SOURCE_DIR}/${folder}/*.cpp ${KV_SOURCE_DIR}/${folder}/*.h)
  foreach(source ${sources})
    kv_unit(${source} unit)
    file(STRINGS ${KV_SOURCE_DIR}/${source} includes REGEX "^#include \"[a-z]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      kv_unit(${header} target)
      if(NOT DEFINED KV_FLOOR_${target})
        continue() # not one of the program's folders
      endif()
      if(target STREQUAL unit)
        continue()
      endif()
      if(NOT KV_FLOOR_${target} LESS KV_FLOOR_${unit})
        string(APPEND faults "\n  ${source} (${unit}) includes ${header} (${target})")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes against the floors:${faults}")
endif()
message(STATUS "Every include points down")
