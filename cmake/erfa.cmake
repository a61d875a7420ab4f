# ERFA for the web page, which Debian builds for no WebAssembly: compiled
# from its source (Debian's source package, which scripts/web fetches), the
# library's files and not its tests. The version macros its configure script
# would write are taken from there. Another project's code, so its files are
# found in the fetched tree rather than named in cmake/layers.cmake.
set(KOSMIRAN_ERFA_SOURCE "" CACHE PATH "ERFA's unpacked source, for the web page (scripts/web fetches it)")
set(erfa_src ${KOSMIRAN_ERFA_SOURCE}/src)
if(NOT EXISTS ${erfa_src}/erfa.h OR NOT EXISTS ${KOSMIRAN_ERFA_SOURCE}/configure.ac)
  message(FATAL_ERROR "KOSMIRAN_ERFA_SOURCE (${KOSMIRAN_ERFA_SOURCE}) holds no ERFA source: scripts/web fetches it")
endif()
file(READ ${KOSMIRAN_ERFA_SOURCE}/configure.ac erfa_configure)
string(REGEX MATCH "AC_INIT\\(\\[erfa\\],\\[([0-9]+)\\.([0-9]+)\\.([0-9]+)\\]" erfa_version "${erfa_configure}")
set(erfa_major ${CMAKE_MATCH_1})
set(erfa_minor ${CMAKE_MATCH_2})
set(erfa_micro ${CMAKE_MATCH_3})
string(REGEX MATCH "AC_DEFINE\\(\\[SOFA_VERSION\\], \\[\"([0-9]+)\"\\]" sofa_version "${erfa_configure}")
set(sofa_date ${CMAKE_MATCH_1})
if(NOT erfa_version OR NOT sofa_version)
  message(FATAL_ERROR "${KOSMIRAN_ERFA_SOURCE}/configure.ac names no ERFA or SOFA version")
endif()
file(GLOB erfa_files ${erfa_src}/*.c)
list(FILTER erfa_files EXCLUDE REGEX "/t_[^/]*[.]c$")
add_library(kos_erfa STATIC ${erfa_files})
target_compile_definitions(kos_erfa PRIVATE PACKAGE_VERSION="${erfa_major}.${erfa_minor}.${erfa_micro}"
                           PACKAGE_VERSION_MAJOR=${erfa_major} PACKAGE_VERSION_MINOR=${erfa_minor}
                           PACKAGE_VERSION_MICRO=${erfa_micro} SOFA_VERSION="${sofa_date}")
# Another project's code: its warnings are its own.
target_compile_options(kos_erfa PRIVATE -w)
target_include_directories(kos_erfa SYSTEM INTERFACE ${erfa_src})
