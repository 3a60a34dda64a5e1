# SPDX-License-Identifier: MIT
# Compiler flags for every target: the warnings (the fablewick_warnings
# target), Debian's hardening, the sanitizers and the fuzzer's coverage.
# Included by the project and by the codec's project of its own, which
# builds without Qt.
include_guard(GLOBAL)
option(FABLEWICK_WERROR "Treat warnings as errors" OFF)
option(FABLEWICK_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FABLEWICK_FUZZ "Build the fuzz targets as libFuzzer programs (clang)" OFF)

add_library(fablewick_warnings INTERFACE)
target_compile_options(fablewick_warnings INTERFACE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# A signal's connection let fall would end its binding at once: an error in
# every build, not only in those that turn warnings into errors.
target_compile_options(fablewick_warnings INTERFACE -Werror=unused-result)
if(FABLEWICK_WERROR)
  target_compile_options(fablewick_warnings INTERFACE -Werror)
endif()
# Debian's hardening, as dpkg-buildflags gives it, with immediate binding and
# position-independent executables; the fortified functions need the
# optimiser, and the sanitizers and the fuzzer bring checks of their own.
option(FABLEWICK_HARDEN "Build with Debian's hardening flags" ON)
if(FABLEWICK_HARDEN AND NOT FABLEWICK_SANITIZE AND NOT FABLEWICK_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security
    "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
if(FABLEWICK_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(FABLEWICK_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "libFuzzer needs clang; use the fuzz preset")
  endif()
  # The fuzzer follows its coverage through everything the targets reach.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

