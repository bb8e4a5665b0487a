# The Debian package, built with `cpack -G DEB` in the build directory or the `package`
# target. Its library dependencies are read from the executable by dpkg-shlibdeps.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME qingyou-duben)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "reader for a Chinese book on everyday diet and health")
# Debian wants the long description in lines of under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION [[
青柚读本 (QingYouDuBen) holds one book in Simplified Chinese on everyday diet
and health: a sensible diet and the nutrients the body needs, foods that do
not go together and the best pairings, what to eat with common illnesses, and
home food remedies for twenty of them. Its 34 topics are listed beside the
text of the chosen one.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

# The homepage is the publisher's site, and mail goes to its domain: the host without
# its port.
string(REGEX REPLACE ":[0-9]+$" "" publisher_domain "${QYDB_SITE_HOST}")
set(CPACK_PACKAGE_CONTACT "青柚读本 developers <developers@${publisher_domain}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${QYDB_SITE_HOST}/")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beyond the libraries: Qt's X11 platform plugin, which the Qt libraries only recommend,
# and a font with the book's characters.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-noto-cjk | fonts-wqy-microhei")
# The publisher's links open in the browser through xdg-open; reading aloud speaks through
# Qt's plugin for the desktop's speech service and espeak-ng's Mandarin and Cantonese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xdg-utils)
get_property(speech GLOBAL PROPERTY QYDB_SPEECH)
if(speech)
    string(APPEND CPACK_DEBIAN_PACKAGE_RECOMMENDS
        ", qt6-speech-speechd-plugin, speech-dispatcher, espeak-ng")
endif()

include(CPack)
