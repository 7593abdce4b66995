# The core the browser edition compiles: the layers below the window that need no Qt, all of
# platform/, model/ and tutor/, and the parts of project/ and presentation/ that hold the project's
# rules, the report's and the status line's text and the picture plan. Sets KORVANE_WEB_CORE_SOURCES
# from the repository's root, `root`.
file(GLOB KORVANE_WEB_CORE_SOURCES CONFIGURE_DEPENDS "${root}/platform/*.cpp" "${root}/model/*.cpp"
     "${root}/tutor/*.cpp" "${root}/tutor/tasks/*/*.cpp")
list(APPEND KORVANE_WEB_CORE_SOURCES
     "${root}/presentation/answer_tiles.cpp"
     "${root}/project/project_file_format.cpp"
     "${root}/project/project_tasks.cpp"
     "${root}/project/project_views.cpp"
     "${root}/project/project_steps.cpp"
     "${root}/project/task_descriptor.cpp"
     "${root}/project/saved_session.cpp"
     "${root}/project/course_record.cpp"
     "${root}/presentation/bmp_bytes.cpp"
     "${root}/presentation/initial_settings.cpp"
     "${root}/presentation/picture_description.cpp"
     "${root}/presentation/picture_documents.cpp"
     "${root}/presentation/picture_hits.cpp"
     "${root}/presentation/picture_keys.cpp"
     "${root}/presentation/picture_plan.cpp"
     "${root}/presentation/report_lines.cpp"
     "${root}/presentation/report_text.cpp"
     "${root}/presentation/status_text.cpp"
     "${root}/presentation/step_marks.cpp")
