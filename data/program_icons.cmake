# The program's icon drawn from the SVG at build time: PNGs the window shows
# and, on Windows, one .ico the executables carry, which Explorer and the
# Start menu show. A PNG costs the window a fraction of what parsing and
# drawing the SVG did while it starts, and Windows has no SVG image plugin.
# Defines ORVENDAL_ICON_SIZES and ORVENDAL_ICON_DIR (orvendal-SIZE.png for
# each, installed into the icon theme beside the SVG),
# ORVENDAL_WINDOW_ICON_PNGS (the sizes the windows carry: X11 is handed every
# one of them while the window starts), ORVENDAL_ICON_ICO on Windows (every
# size), and the target orvendal_icons that makes them all.
find_program(ORVENDAL_RSVG_CONVERT rsvg-convert REQUIRED)  # librsvg2-bin
set(_svg ${PROJECT_SOURCE_DIR}/data/${ORVENDAL_APP_ID}.svg)
set(ORVENDAL_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(_dir ${ORVENDAL_ICON_DIR})
set(ORVENDAL_ICON_SIZES 16 24 32 48 64 128 256)
set(_pngs)
set(ORVENDAL_WINDOW_ICON_PNGS)
foreach(size IN LISTS ORVENDAL_ICON_SIZES)
  set(_png ${_dir}/orvendal-${size}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND ${ORVENDAL_RSVG_CONVERT} -w ${size} -h ${size} -o ${_png} ${_svg}
    DEPENDS ${_svg})
  list(APPEND _pngs ${_png})
  if(size MATCHES "^(16|32|64)$")
    list(APPEND ORVENDAL_WINDOW_ICON_PNGS ${_png})
  endif()
endforeach()
set(_icon_files ${_pngs})
if(WIN32)
  find_program(ORVENDAL_ICOTOOL icotool REQUIRED)  # icoutils
  # The largest kept as PNG inside the .ico, as Windows reads it, not as a bitmap four times its size.
  list(POP_BACK _pngs _largest)
  set(ORVENDAL_ICON_ICO ${_dir}/orvendal.ico)
  add_custom_command(OUTPUT ${ORVENDAL_ICON_ICO}
    COMMAND ${ORVENDAL_ICOTOOL} -c -o ${ORVENDAL_ICON_ICO} ${_pngs} -r ${_largest}
    DEPENDS ${_pngs} ${_largest})
  list(APPEND _icon_files ${ORVENDAL_ICON_ICO})
endif()
# Made before the window's resources and the programs' resource scripts use them.
add_custom_target(orvendal_icons ALL DEPENDS ${_icon_files})
