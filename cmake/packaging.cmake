# `cpack -G DEB` in a Release build directory makes the Debian package of everything
# `cmake --install` puts in place: korvane, korvane-cli, the desktop entry, the MIME package that
# makes *.kvp a Korvane project, the icon and the manual page.
if(KORVANE_SANITIZE)
  message(STATUS "A package built with KORVANE_SANITIZE=ON needs the sanitizer run-time libraries; "
                  "package a Release build instead.")
endif()

set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "Korvane")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "graph tasks of a discrete-mathematics course, with pictures and reports")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Korvane solves four graph problems on graphs of up to 100 vertices read from text files of integers: "
       "a minimum spanning tree, every minimal vertex cover, a largest bipartite matching and every "
       "articulation point. It shows each input and result as a picture, a text report and a status line, "
       "and keeps the work in project files. korvane-cli does the same from scripts.")
set(CPACK_PACKAGE_CONTACT "Korvane maintainers <korvane@localhost>")
set(CPACK_PACKAGE_INSTALL_DIRECTORY korvane)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries come from dpkg-shlibdeps; the fonts are the metric twins the layouts were made for.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
# Packaging stops, rather than making a package that depends on nothing, when the tools that
# compute the dependencies are missing or computed none.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_checks.cmake)

include(CPack)

# The install rules themselves are checked by installing into a scratch prefix.
if(KORVANE_TESTS)
  add_test(NAME cli.install
           COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                   -P ${CMAKE_SOURCE_DIR}/tests/cli/check_install.cmake)
  set_tests_properties(cli.install PROPERTIES TIMEOUT 300)
endif()
