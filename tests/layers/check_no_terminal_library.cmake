# Fails when the program file PROGRAM needs a terminal library.
execute_process(COMMAND readelf -d ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT dynamic MATCHES "NEEDED")
  message(FATAL_ERROR "cannot read the dynamic section of ${PROGRAM}")
endif()
if(dynamic MATCHES "curses|tinfo")
  message(FATAL_ERROR "${PROGRAM} needs a terminal library:\n${dynamic}")
endif()
message(STATUS "no terminal library among the needs of ${PROGRAM}")
