# The program's icon for Windows, drawn from the SVG at build time: PNGs the
# window shows (no SVG image plugin is built for Windows) and one .ico the
# executables carry, which Explorer and the Start menu show.
# Defines ORVENDAL_ICON_PNGS (the files, smallest first) and ORVENDAL_ICON_ICO.
find_program(ORVENDAL_RSVG_CONVERT rsvg-convert REQUIRED)  # librsvg2-bin
find_program(ORVENDAL_ICOTOOL icotool REQUIRED)            # icoutils
set(_svg ${PROJECT_SOURCE_DIR}/data/${ORVENDAL_APP_ID}.svg)
set(_dir ${PROJECT_BINARY_DIR}/icons)
set(ORVENDAL_ICON_PNGS)
set(_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(_png ${_dir}/orvendal-${size}.png)
  add_custom_command(OUTPUT ${_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
    COMMAND ${ORVENDAL_RSVG_CONVERT} -w ${size} -h ${size} -o ${_png} ${_svg}
    DEPENDS ${_svg})
  list(APPEND _pngs ${_png})
endforeach()
set(ORVENDAL_ICON_PNGS ${_pngs})
# The largest kept as PNG inside the .ico, as Windows reads it, not as a bitmap four times its size.
list(POP_BACK _pngs _largest)
set(ORVENDAL_ICON_ICO ${_dir}/orvendal.ico)
add_custom_command(OUTPUT ${ORVENDAL_ICON_ICO}
  COMMAND ${ORVENDAL_ICOTOOL} -c -o ${ORVENDAL_ICON_ICO} ${_pngs} -r ${_largest}
  DEPENDS ${ORVENDAL_ICON_PNGS})
# Made before the window's resources and the programs' resource scripts use them.
add_custom_target(orvendal_windows_icons DEPENDS ${ORVENDAL_ICON_PNGS} ${ORVENDAL_ICON_ICO})
