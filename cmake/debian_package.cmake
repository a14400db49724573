# The Debian package of what the install rules install:
#   cmake --build --preset release --target package
# makes kanalsim_VERSION_ARCH.deb in the build tree. Its dependencies are
# read from the stripped binaries by dpkg-shlibdeps.
set(KANALSIM_PACKAGE_MAINTAINER "kanalsim developers <kanalsim@example.org>"
  CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kanalsim)
set(CPACK_PACKAGE_VENDOR "the kanalsim developers")
set(CPACK_PACKAGE_CONTACT "${KANALSIM_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching program on field-effect transistors, in German")
set(CPACK_PACKAGE_DESCRIPTION [=[
kanalsim teaches field-effect transistors to German-speaking learners:
pages on the FET types (junction FET, MOS depletion and enhancement type,
each as N- and P-channel version), nine basic amplifier circuits with
schematics and descriptions, a calculator that designs a circuit from the
learner's values and shows the worked solution, and oscillograms and a
frequency response of the design. Designs can be saved as SPICE netlists.

The program shows a 640x480 picture in 16 colours and is driven by the
keyboard alone. kanalsim-headless runs it without a window, from key
scripts, and writes screenshots, for scripts and tests.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KANALSIM_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# F8 simulates a design in ngspice's library, opened only then: without it
# everything else works.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libngspice0)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
