# Run by cpack, twice. As the project's configuration (CPACK_PROJECT_CONFIG_FILE), before the Debian
# package is made: it stops when the libraries the programs link cannot be turned into the
# package's dependencies, since a package made then would depend on the fonts alone and fail to
# start on a machine without Qt. As a script after the build (CPACK_POST_BUILD_SCRIPTS): it reads
# the package's Depends back and removes a package that lacks the libraries.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

if(NOT CPACK_PACKAGE_FILES)
  foreach(tool IN ITEMS file dpkg-shlibdeps)
    execute_process(COMMAND ${tool} --version RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "The Debian package needs '${tool}' to compute its dependencies, and it cannot be "
                          "run (${status}): tools/deps installs it (Debian's packages file and dpkg-dev).")
    endif()
  endforeach()
  return()
endif()

foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND dpkg-deb -f "${package}" Depends OUTPUT_VARIABLE depends RESULT_VARIABLE status
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  foreach(needed IN ITEMS libc6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo fonts-liberation2)
    if(NOT status EQUAL 0 OR NOT depends MATCHES "(^|, )${needed}( |,|$)")
      file(REMOVE "${package}")
      message(FATAL_ERROR "The Debian package does not depend on ${needed} (Depends: '${depends}'); "
                          "it was removed, since it would not start where that is missing.")
    endif()
  endforeach()
endforeach()
