# Installs the build into a scratch prefix and checks that a desktop finds
# there what it looks for: both programs, the launcher, the icon it names,
# the metainfo (validated as a software centre reads the tree), the manual
# pages, the completion and the documents.
# Variables: BUILD_DIR, PREFIX, APP_ID, ICON_SIZES (the PNGs beside the SVG),
# APPSTREAMCLI (empty when not installed).
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

set(expected
    bin/orvendal
    bin/orvendal-banner
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man1/orvendal.1
    share/man/man1/orvendal-banner.1
    share/bash-completion/completions/orvendal-banner
    share/doc/orvendal/README.md
    share/doc/orvendal/copyright)
set(missing)
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    list(APPEND missing ${file})
  endif()
endforeach()

file(STRINGS "${PREFIX}/share/applications/${APP_ID}.desktop" icon REGEX "^Icon=")
string(REPLACE "Icon=" "" icon "${icon}")
if(NOT EXISTS "${PREFIX}/share/icons/hicolor/scalable/apps/${icon}.svg")
  list(APPEND missing "share/icons/hicolor/scalable/apps/${icon}.svg (the launcher's Icon=${icon})")
endif()
foreach(size IN LISTS ICON_SIZES)
  if(NOT EXISTS "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/${icon}.png")
    list(APPEND missing "share/icons/hicolor/${size}x${size}/apps/${icon}.png")
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "Not installed:\n  ${missing}")
endif()

if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate-tree --no-net "${PREFIX}" COMMAND_ERROR_IS_FATAL ANY)
endif()
