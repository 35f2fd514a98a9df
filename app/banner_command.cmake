# The headless banner command: the window's run without the window, for
# scripts and for timing whole processes.
add_library(orvendal_banner_command STATIC
    banner_options.cpp banner_options.h
    command_run.cpp command_run.h
    banner_sinks.h
    command_arguments.cpp command_arguments.h
    input_texts.cpp input_texts.h
    terminal.cpp terminal.h
)
target_include_directories(orvendal_banner_command PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(orvendal_banner_command PUBLIC orvendal_engine orvendal_surface Qt6::Gui)
target_compile_definitions(orvendal_banner_command PRIVATE ORVENDAL_VERSION="${PROJECT_VERSION}")
if(WIN32)
  target_link_libraries(orvendal_banner_command PRIVATE shell32)
endif()

qt_add_executable(orvendal-banner banner_main.cpp)
target_link_libraries(orvendal-banner PRIVATE orvendal_banner_command orvendal_translations Qt6::Gui)
