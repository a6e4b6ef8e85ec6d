# SPDX-FileCopyrightText: 2026 Pasmik contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installing Pasmik on a Linux desktop: the desktop entry, the hicolor icons, the AppStream
# metainfo (next to the pasmik and pasmik-cli install rules) and the Debian package made by CPack.
if(PASMIK_GUI)
    install(FILES resources/pasmik.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
    foreach(size 16 32 48 64 128 256)
        install(FILES resources/icons/pasmik-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME pasmik.png)
    endforeach()
    install(FILES resources/org.example.pasmik.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
endif()

# The Debian documentation: the machine-readable copyright and the package's own changelog,
# compressed without a name or time stamp. The changelog's newest entry must name this version.
file(STRINGS packaging/changelog changelogTop LIMIT_COUNT 1)
if(NOT changelogTop MATCHES "^pasmik \\(${PROJECT_VERSION}\\) ")
    message(FATAL_ERROR "packaging/changelog starts with '${changelogTop}', "
        "not with an entry for version ${PROJECT_VERSION}")
endif()
find_program(PASMIK_GZIP gzip REQUIRED)
set(changelogGz ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${changelogGz}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/packaging/changelog
        ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
    COMMAND ${PASMIK_GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
    DEPENDS packaging/changelog
    VERBATIM)
add_custom_target(pasmik-changelog ALL DEPENDS ${changelogGz})
install(FILES packaging/copyright ${changelogGz}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pasmik)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pasmik)
set(CPACK_PACKAGE_VENDOR "Pasmik")
set(CPACK_PACKAGE_CONTACT "Zespół Pasmik <kontakt@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/pasmik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulator kodu paskowego rezystorów")
# Debian shows the description as written: no line longer than 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [=[
Pasmik zamienia kolory trzech, czterech, pięciu lub sześciu pasków rezystora
na oporność w omach, tolerancję, temperaturowy współczynnik rezystancji
i wartość w kiloomach, a wpisaną oporność i tolerancję na kolory pasków. Podaje
też najbliższą wartość szeregów E3 do E192. Ma polski interfejs, działa bez
sieci i niczego nie zapisuje.
Pakiet zawiera też pasmik-cli, który wykonuje te same obliczenia w wierszu
poleceń i wypisuje wynik w stałym formacie, wygodnym dla skryptów.]=])
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Library dependencies come from dpkg-shlibdeps; libqt6gui6 among them also carries the X11
# platform plug-in and the GIF reader. The fonts are loaded by name, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
