# Installs the build into a fresh prefix and checks that everything a user gets is in place and
# that the installed companion starts. Run as: cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

foreach(file bin/korvane bin/korvane-cli share/applications/korvane.desktop share/mime/packages/korvane.xml
             share/icons/hicolor/48x48/apps/korvane.png share/icons/hicolor/128x128/apps/korvane.png
             share/man/man1/korvane-cli.1.gz share/korvane/grading/coderunner/korvane_template.py
             share/korvane/grading/github-classroom/classroom.yml share/korvane/grading/github-classroom/grade.sh)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/korvane.desktop" entry)
foreach(line "Exec=korvane %f" "Icon=korvane" "Type=Application" "MimeType=application/x-korvane-project;")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
execute_process(COMMAND desktop-file-validate "${PREFIX}/share/applications/korvane.desktop"
                OUTPUT_VARIABLE complaints ERROR_VARIABLE complaints RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT complaints STREQUAL "")
  message(FATAL_ERROR "desktop-file-validate: ${status} ${complaints}")
endif()

# The MIME database built from the installed package names *.kvp a Korvane project (the tool
# also notes that the scratch prefix is not where applications look).
execute_process(COMMAND update-mime-database "${PREFIX}/share/mime" RESULT_VARIABLE status
                ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "update-mime-database: ${status} ${complaints}")
endif()
file(STRINGS "${PREFIX}/share/mime/globs2" globs)
if(NOT "50:application/x-korvane-project:*.kvp" IN_LIST globs)
  message(FATAL_ERROR "the MIME database does not map *.kvp to application/x-korvane-project: ${globs}")
endif()

execute_process(COMMAND "${PREFIX}/bin/korvane-cli" --version OUTPUT_VARIABLE version RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT version MATCHES "^korvane-cli [0-9.]+ beta\n$")
  message(FATAL_ERROR "the installed korvane-cli did not start: ${status} '${version}'")
endif()
file(REMOVE_RECURSE "${PREFIX}")
