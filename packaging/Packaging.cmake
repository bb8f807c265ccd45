# What `make install` puts under its prefix and `make package` puts in the
# Debian package: the program, its desktop entry, its icon in three sizes,
# the AppStream metadata, the manual page quillamy(6), and the copyright and
# changelog files Debian asks for. Included from the top-level
# CMakeLists.txt once the program's target exists.

include(GNUInstallDirs)

set(QUILLAMY_APP_ID org.quillamy.quillamy)
set(QUILLAMY_SCREENSHOT_URL "https://${QUILLAMY_WEB_ADDRESS}/images/contents.png" CACHE STRING
    "Address of the contents-window screenshot named in the AppStream metadata")
set(QUILLAMY_RELEASE_DATE "2026-12-18" CACHE STRING "Release date of this version in the AppStream metadata")

set(quillamy_packaging_dir ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(quillamy_packaging_out ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(quillamy_icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/src/content/shell/icon.svg)

# AppStream 1.0 names the developer in a <developer> element with an id and
# calls the older <developer_name> deprecated; 0.16 (Debian 12) knows only
# <developer_name>. The metadata is written for the validator found.
find_program(QUILLAMY_APPSTREAMCLI appstreamcli)
set(QUILLAMY_DEVELOPER_XML "<developer_name>${QUILLAMY_SIGNATURE}</developer_name>")
if(QUILLAMY_APPSTREAMCLI)
  execute_process(COMMAND ${QUILLAMY_APPSTREAMCLI} --version OUTPUT_VARIABLE appstream_version)
  if(appstream_version MATCHES "([0-9]+\\.[0-9.]+)" AND CMAKE_MATCH_1 VERSION_GREATER_EQUAL 1.0)
    set(QUILLAMY_DEVELOPER_XML
        "<developer id=\"org.quillamy\">\n    <name>${QUILLAMY_SIGNATURE}</name>\n  </developer>")
  endif()
endif()
configure_file(${quillamy_packaging_dir}/${QUILLAMY_APP_ID}.metainfo.xml.in
               ${quillamy_packaging_out}/${QUILLAMY_APP_ID}.metainfo.xml @ONLY)

# Fixed-size icons for desktops that do not draw SVG icons, drawn from the
# one SVG at build time so they never drift from it.
qt_add_executable(quillamy_render_icon ${CMAKE_CURRENT_SOURCE_DIR}/tools/render-icon/main.cpp)
target_link_libraries(quillamy_render_icon PRIVATE Qt6::Gui Qt6::Svg quillamy_options)
set(quillamy_icon_sizes 48 256)
set(quillamy_icon_pngs)
foreach(size IN LISTS quillamy_icon_sizes)
  set(png ${quillamy_packaging_out}/icons/${size}x${size}/${QUILLAMY_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${quillamy_packaging_out}/icons/${size}x${size}
    COMMAND quillamy_render_icon ${quillamy_icon_svg} ${size} ${png}
    DEPENDS quillamy_render_icon ${quillamy_icon_svg}
    COMMENT "Drawing the ${size} pixel icon"
    VERBATIM)
  list(APPEND quillamy_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(quillamy_icons ALL DEPENDS ${quillamy_icon_pngs})

# The program links only system libraries; Qt's default search path beside
# the program ($ORIGIN/../lib) would point into /usr for nothing.
set_target_properties(quillamy PROPERTIES INSTALL_RPATH "")
install(TARGETS quillamy RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (the package's) also drops the compiler's .comment
# section, as Debian's own packages do.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                      \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/quillamy\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${quillamy_packaging_dir}/${QUILLAMY_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${quillamy_icon_svg} RENAME ${QUILLAMY_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${quillamy_packaging_out}/${QUILLAMY_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The package's Debian revision: the first packaging of this version.
set(QUILLAMY_DEBIAN_RELEASE 1)
set(QUILLAMY_DEBIAN_VERSION ${PROJECT_VERSION}-${QUILLAMY_DEBIAN_RELEASE})

# Debian's copyright file in its machine-readable form, naming the GPL text
# every Debian system has; and the package's changelog and the manual page,
# compressed as Debian wants (gzip -9, no name or time stamp inside).
configure_file(${quillamy_packaging_dir}/copyright.in ${quillamy_packaging_out}/copyright @ONLY)
configure_file(${quillamy_packaging_dir}/changelog.Debian.in ${quillamy_packaging_out}/changelog.Debian @ONLY)
find_program(QUILLAMY_GZIP gzip REQUIRED)
set(quillamy_gzipped)
foreach(pair "changelog.Debian|${quillamy_packaging_out}/changelog.Debian"
             "quillamy.6|${quillamy_packaging_dir}/quillamy.6")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 source)
  set(gz ${quillamy_packaging_out}/gz/${name}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${quillamy_packaging_out}/gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${quillamy_packaging_out}/gz/${name}
    COMMAND ${QUILLAMY_GZIP} -9nf ${quillamy_packaging_out}/gz/${name}
    DEPENDS ${source}
    VERBATIM)
  list(APPEND quillamy_gzipped ${gz})
endforeach()
add_custom_target(quillamy_docs ALL DEPENDS ${quillamy_gzipped})
install(FILES ${quillamy_packaging_out}/copyright ${quillamy_packaging_out}/gz/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillamy)
install(FILES ${quillamy_packaging_out}/gz/quillamy.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${quillamy_packaging_dir}/lintian-overrides RENAME quillamy
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

# The installed tree, checked on every test run: each file in its place, the
# icons at their sizes, and both validators clean on what was installed.
find_program(QUILLAMY_DESKTOP_FILE_VALIDATE desktop-file-validate)
add_test(NAME packaging_install
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DPREFIX=${quillamy_packaging_out}/test-install
    -DAPP_ID=${QUILLAMY_APP_ID}
    -DDESKTOP_FILE_VALIDATE=${QUILLAMY_DESKTOP_FILE_VALIDATE}
    -DAPPSTREAMCLI=${QUILLAMY_APPSTREAMCLI}
    -P ${quillamy_packaging_dir}/CheckInstall.cmake)
set_tests_properties(packaging_install PROPERTIES TIMEOUT 120)

# The Debian package. Its dependencies are read from the program's shared
# libraries by dpkg-shlibdeps; the fonts are named because they are found by
# name, not linked: the windows are laid out for DejaVu Sans, and Liberation
# Sans stands in for Arial on the printout.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillamy)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${QUILLAMY_DEBIAN_RELEASE})
set(CPACK_PACKAGE_VENDOR "${QUILLAMY_SIGNATURE}")
set(CPACK_PACKAGE_CONTACT "${QUILLAMY_SIGNATURE} <${QUILLAMY_FEEDBACK_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive book about paying off credit-card debt")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# CPack puts the summary first and indents these lines as Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quillamy is a free book in nine chapters of text, tables and pictures about
how credit-card debt grows and how to pay it off. Two calculators pay off
the reader's own card month by month, to the cent: one with the declining
minimum payment, one with and without extra money on every payment.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://${QUILLAMY_WEB_ADDRESS}/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)

# The package as Debian's own checker sees it: built by CPack into a folder
# of the test's own and passed through lintian, which must report no error
# and no warning.
find_program(QUILLAMY_LINTIAN lintian)
find_program(QUILLAMY_HARDENING_CHECK hardening-check)
add_test(NAME packaging_lintian
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${CMAKE_BINARY_DIR}
    -DOUT=${quillamy_packaging_out}/test-package
    -DLINTIAN=${QUILLAMY_LINTIAN}
    -DHARDENING_CHECK=${QUILLAMY_HARDENING_CHECK}
    -DHARDENED=${QUILLAMY_HARDEN}
    -P ${quillamy_packaging_dir}/CheckPackage.cmake)
set_tests_properties(packaging_lintian PROPERTIES TIMEOUT 600)
