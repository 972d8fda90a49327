# `cpack -G DEB` in a build folder makes the Debian package from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvik)
set(CPACK_PACKAGE_VENDOR "The Tarvik developers")
set(CPACK_PACKAGE_CONTACT "The Tarvik developers <tarvik@example.org>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://tarvik.github.io/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "print archery practice target faces at true size")
set(CPACK_PACKAGE_DESCRIPTION
    "Tarvik prints practice target faces for archers at true size on ordinary
printer paper: Vegas 3-spot, NFAA 4-spot or NFAA 5-spot faces, one to six
single spots on a page, in colour, gray shades or black and white. Its
window shows a live preview of the page; a command-line mode prints the
page into a PDF file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links give the dependencies; the splash screen's font is
# Liberation Sans, which Qt replaces by another font when it is missing; without Qt's
# translations, Qt's own words (standard buttons) stay English in a translated window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
