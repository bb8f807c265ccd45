# cmake -DBUILD_DIR=<build> -DPREFIX=<empty folder> -DAPP_ID=<id>
#       -DDESKTOP_FILE_VALIDATE=<path> -DAPPSTREAMCLI=<path> -P CheckInstall.cmake
#
# Installs the build under PREFIX and fails unless every installed file is in
# its place, the PNG icons have their sizes, nothing else was installed, and
# desktop-file-validate and appstreamcli pass on the installed files.

foreach(var BUILD_DIR PREFIX APP_ID)
  if(NOT ${var})
    message(FATAL_ERROR "CheckInstall.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()

set(expected
  bin/quillamy
  share/applications/${APP_ID}.desktop
  share/doc/quillamy/changelog.Debian.gz
  share/doc/quillamy/copyright
  share/icons/hicolor/256x256/apps/${APP_ID}.png
  share/icons/hicolor/48x48/apps/${APP_ID}.png
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/lintian/overrides/quillamy
  share/man/man6/quillamy.6.gz
  share/metainfo/${APP_ID}.metainfo.xml)
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  string(REPLACE ";" "\n  " got "${installed}")
  string(REPLACE ";" "\n  " want "${expected}")
  message(FATAL_ERROR "installed files differ.\nInstalled:\n  ${got}\nExpected:\n  ${want}")
endif()

execute_process(COMMAND test -x ${PREFIX}/bin/quillamy RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "bin/quillamy is not executable")
endif()
file(READ ${PREFIX}/share/doc/quillamy/copyright licence)
if(NOT licence MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
   OR NOT licence MATCHES "\nLicense: GPL-3\n"
   OR NOT licence MATCHES "/usr/share/common-licenses/GPL-3")
  message(FATAL_ERROR "share/doc/quillamy/copyright is not a machine-readable copyright file naming the GPL version 3")
endif()

# A PNG's width and height are the two big-endian 32-bit words at byte 16.
foreach(size 48 256)
  set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${png} header HEX LIMIT 24)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${png} is not a ${size} by ${size} PNG (${width} by ${height})")
  endif()
endforeach()

# The validators are part of the check: a machine without them fails here
# rather than passing without having looked.
if(NOT DESKTOP_FILE_VALIDATE)
  message(FATAL_ERROR "desktop-file-validate not found: install desktop-file-utils (tools/install-deps.sh)")
endif()
if(NOT APPSTREAMCLI)
  message(FATAL_ERROR "appstreamcli not found: install appstream (tools/install-deps.sh)")
endif()
execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${PREFIX}/share/applications/${APP_ID}.desktop
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
# Hints pass: Finance stands beside Education, not under Office.
if(NOT rc EQUAL 0 OR out MATCHES "(error|warning):")
  message(FATAL_ERROR "desktop-file-validate (${rc}):\n${out}")
endif()
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --no-color
                        ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
# Not even an info line: the metadata is meant to be clean.
if(NOT rc EQUAL 0 OR NOT out MATCHES "Validation was successful" OR "\n${out}" MATCHES "\n[EWI]: ")
  message(FATAL_ERROR "appstreamcli validate (${rc}):\n${out}")
endif()
message(STATUS "installed tree and metadata are sound")
