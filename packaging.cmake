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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pasmik)
set(CPACK_PACKAGE_VENDOR "Pasmik")
set(CPACK_PACKAGE_CONTACT "Zespół Pasmik <kontakt@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/pasmik")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kalkulator kodu paskowego rezystorów czteropaskowych")
set(CPACK_PACKAGE_DESCRIPTION
    "Pasmik zamienia kolory czterech pasków rezystora na oporność i tolerancję, a oporność na kolory pasków. Zawiera też pasmik-cli.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# Library dependencies come from dpkg-shlibdeps; libqt6gui6 among them also carries the X11
# platform plug-in and the GIF reader. The fonts are loaded by name, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")
include(CPack)
