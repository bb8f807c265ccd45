# cmake -DBUILD_DIR=<build> -DOUT=<empty folder> -DLINTIAN=<path> -DHARDENING_CHECK=<path>
#       -DHARDENED=<ON|OFF> -P CheckPackage.cmake
#
# Builds the Debian package with CPack into OUT and fails unless lintian
# reports neither an error nor a warning on it, nor any unneeded-section
# tag even among its notes, and, for a hardened build (not the sanitizer
# build's), no hardening tag and a hardening-check that passes on the
# program the package installs.

foreach(var BUILD_DIR OUT)
  if(NOT ${var})
    message(FATAL_ERROR "CheckPackage.cmake needs -D${var}=...")
  endif()
endforeach()
# The checker is part of the check: a machine without it fails here rather
# than passing without having looked.
if(NOT LINTIAN)
  message(FATAL_ERROR "lintian not found: install lintian (tools/install-deps.sh)")
endif()
if(HARDENED AND NOT HARDENING_CHECK)
  message(FATAL_ERROR "hardening-check not found: install devscripts (tools/install-deps.sh)")
endif()

file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND cpack -G DEB -B ${OUT} --config ${BUILD_DIR}/CPackConfig.cmake
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(GLOB debs ${OUT}/*.deb)
list(LENGTH debs count)
if(NOT rc EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack (${rc}) made ${count} packages:\n${out}")
endif()

execute_process(COMMAND ${LINTIAN} -I --fail-on error,warning ${debs}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
set(refused "\n[EW]: |binary-has-unneeded-section")
if(HARDENED)
  string(APPEND refused "|hardening-")
endif()
if(NOT rc EQUAL 0 OR "\n${out}" MATCHES "${refused}")
  message(FATAL_ERROR "lintian (${rc}) on ${debs}:\n${out}")
endif()
message(STATUS "lintian finds nothing wrong with ${debs}")

if(HARDENED)
  # No glibc start file on Debian 12 or 13 carries the IBT and shadow-stack
  # marking, so the linker can mark no program on them as such, however its
  # own code was built: control-flow protection is left out. Branch
  # protection (Debian 13's hardening-check asks for it) exists on arm64 only.
  set(skips --nocfprotection)
  execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
  file(STRINGS ${HARDENING_CHECK} knows_branch REGEX "nobranchprotection")
  if(knows_branch AND NOT arch STREQUAL "arm64")
    list(APPEND skips --nobranchprotection)
  endif()
  file(MAKE_DIRECTORY ${OUT}/root)
  execute_process(COMMAND dpkg-deb -x ${debs} ${OUT}/root COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${HARDENING_CHECK} ${skips} ${OUT}/root/usr/bin/quillamy
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "hardening-check (${rc}):\n${out}")
  endif()
  message(STATUS "${out}")
endif()
file(REMOVE_RECURSE ${OUT})
