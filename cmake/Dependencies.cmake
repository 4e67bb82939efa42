# Third-party libraries, all from Debian's packages. The web build takes only
# header-only libraries from here; platform code for the web lives in its own backend.
if(EMSCRIPTEN)
  # Debian's headers sit in /usr/include beside glibc's, which the web build must
  # not see: expose only the nlohmann folder through a folder of its own.
  set(QX_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
  file(MAKE_DIRECTORY ${QX_WEB_INCLUDE})
  file(CREATE_LINK /usr/include/nlohmann ${QX_WEB_INCLUDE}/nlohmann SYMBOLIC)
  add_library(nlohmann_json INTERFACE)
  add_library(nlohmann_json::nlohmann_json ALIAS nlohmann_json)
  target_include_directories(nlohmann_json SYSTEM INTERFACE ${QX_WEB_INCLUDE})
else()
  find_package(nlohmann_json 3 REQUIRED)
endif()

if(NOT EMSCRIPTEN)
  find_package(Threads REQUIRED)
  find_package(SQLite3 REQUIRED)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
  pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET libpq)
  pkg_check_modules(HIREDIS REQUIRED IMPORTED_TARGET hiredis)
  pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf SDL2_mixer SDL2_image)
  if(QX_BUILD_TESTS)
    find_package(GTest REQUIRED)
  endif()
  if(QX_BUILD_BENCH)
    find_package(benchmark REQUIRED)
  endif()
endif()

# Debian builds cpp-httplib as a shared library with TLS and compression
# switched on; its header must be compiled with the same switches, which
# pkg-config provides (PkgConfig::CPP_HTTPLIB, native only).
if(NOT EMSCRIPTEN)
  pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET GLOBAL cpp-httplib)
endif()

# stb (image decode/encode, inflate) is header-only in Debian (/usr/include/stb).
add_library(qx_stb INTERFACE)
target_include_directories(qx_stb SYSTEM INTERFACE /usr/include/stb)
