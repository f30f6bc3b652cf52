# Installing KAVRO on a freedesktop system, and packing the installation as a
# Debian package with `cpack -G DEB`: the launcher, the icon and the three
# problem file types. The two programs, kavro and kavro-solve, have their
# install rules beside their targets in app/ and solve/.

include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavro.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/ui/recursos/kavro.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/kavro-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME kavro.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The package. Its libraries are found by dpkg-shlibdeps; what the program
# loads as plugins (Qt's SVG image reader, for the icons) is named here. The
# MIME database, the launcher cache and the icon cache are brought up to date
# by the file triggers of shared-mime-info, desktop-file-utils and
# hicolor-icon-theme, so the package needs no maintainer scripts.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kavro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Equipo de KAVRO")
set(CPACK_PACKAGE_CONTACT "Equipo de KAVRO <kavro@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "KAVRO enseña programación dinámica determinista: resuelve por recursión hacia\n"
    "atrás el problema de carga, el de la diligencia y el de planificación de la\n"
    "producción, y muestra la tabla de cada etapa, el óptimo y todas las políticas\n"
    "óptimas. Incluye kavro-solve, que resuelve un fichero de problema sin ventana.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own dialogs in the user's language come from qt6-translations-l10n;
# the spreadsheet export is written by libxlsxwriter, which both programs
# load only when a workbook is written (dlopen), so dpkg-shlibdeps cannot see
# it; kavro-solve's class sets take their seeds from libmd's SHA-256 (libmd0,
# which dpkg-shlibdeps finds, named for the reader).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, qt6-translations-l10n, libxlsxwriter4, libmd0")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-liberation2, xdg-utils")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
# Debian's control file has no licence field: the licence,
# GPL-3.0-or-later, is stated in share/doc/kavro/copyright.
include(CPack)
