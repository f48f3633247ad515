# libjpeg-turbo's TurboJPEG library decodes the game's JPEGs, straight into the
# pixels the game holds and at its reduced scales. pkg-config finds it on
# Linux and Homebrew; elsewhere (a vcpkg tree or the libjpeg-turbo installer
# on Windows, given in CMAKE_PREFIX_PATH) the header and the library are
# looked for themselves. Defines the target tessolina::turbojpeg.
if(TARGET tessolina::turbojpeg)
  return()
endif()
find_package(PkgConfig QUIET)
if(PkgConfig_FOUND)
  pkg_check_modules(TURBOJPEG QUIET IMPORTED_TARGET GLOBAL libturbojpeg)
endif()
if(TARGET PkgConfig::TURBOJPEG)
  add_library(tessolina::turbojpeg ALIAS PkgConfig::TURBOJPEG)
else()
  find_path(TURBOJPEG_INCLUDE_DIR turbojpeg.h)
  find_library(TURBOJPEG_LIBRARY NAMES turbojpeg turbojpeg-static)
  if(NOT TURBOJPEG_INCLUDE_DIR OR NOT TURBOJPEG_LIBRARY)
    message(FATAL_ERROR
      "TurboJPEG (libjpeg-turbo) not found. Debian and Ubuntu: apt-get install "
      "libturbojpeg0-dev pkg-config; macOS: brew install jpeg-turbo; Windows: vcpkg "
      "install libjpeg-turbo, or libjpeg-turbo's installer, with its folder in "
      "CMAKE_PREFIX_PATH.")
  endif()
  add_library(tessolina_turbojpeg UNKNOWN IMPORTED GLOBAL)
  set_target_properties(tessolina_turbojpeg PROPERTIES
    IMPORTED_LOCATION ${TURBOJPEG_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${TURBOJPEG_INCLUDE_DIR})
  add_library(tessolina::turbojpeg ALIAS tessolina_turbojpeg)
endif()
message(STATUS "JPEG pictures: decoded by TurboJPEG")
