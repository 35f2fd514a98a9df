# `cpack -G DEB` (scripts/package.sh) packs what the install rules install into
# orvendal_<version>_<arch>.deb. The libraries' packages come from
# dpkg-shlibdeps; what the programs load or run without linking is named here.
set(CPACK_PACKAGE_NAME orvendal)
set(CPACK_PACKAGE_VENDOR "The Orvendal developers")
set(CPACK_PACKAGE_CONTACT "The Orvendal developers <maintainers@orvendal.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text banners drawn with ordinary characters")
set(CPACK_PACKAGE_DESCRIPTION
    "Orvendal draws a short text, Japanese welcome, with a real font and writes it as a\n"
    "banner of ordinary characters that any text editor or terminal can show. It has a\n"
    "small window and, for terminals and scripts, the orvendal-banner command.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION text)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ORVENDAL_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The default gothic; the desktop's editor; the window on Wayland; the
# window's icon, drawn by Qt's SVG plugins; emoji drawn as themselves where
# the chosen font lacks them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-gothic, xdg-utils, qt6-wayland, libqt6svg6, fonts-noto-color-emoji")
# Qt's own words in Japanese on a Japanese desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
include(CPack)
