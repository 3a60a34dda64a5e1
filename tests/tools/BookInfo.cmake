# SPDX-License-Identifier: MIT
# Runs `fablewick-book info` on one file and checks what it prints.
#   cmake -DTOOL=... -DFILE=... [-DMODE=cover|read] -DEXPECTED=out.json -P BookInfo.cmake
#   cmake -DTOOL=... -DFILE=... -DNOT_A_BOOK=ON -P BookInfo.cmake
set(args info "${FILE}")
if(DEFINED MODE)
  list(APPEND args --mode "${MODE}")
endif()
execute_process(COMMAND "${TOOL}" ${args}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT_A_BOOK)
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "expected exit status 2 for a file that is not a book, got ${status}")
  endif()
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "expected nothing on stdout, got: ${out}")
  endif()
  if(NOT err MATCHES "^not a book: [^\n]+\n$")
    message(FATAL_ERROR "expected \"not a book: REASON\" on stderr, got: ${err}")
  endif()
  return()
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}: ${err}")
endif()
file(READ "${EXPECTED}" want)
if(NOT out STREQUAL want)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n got: ${out}\nwant: ${want}")
endif()
