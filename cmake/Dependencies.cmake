find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(box2d REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ZLIB REQUIRED)
find_library(SQLITECPP SQLiteCpp REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf fontconfig)
# SDL2_ttf shapes the text with HarfBuzz; the engine asks HarfBuzz for each character's script and FriBidi for the
# order of directions.
pkg_check_modules(SHAPING REQUIRED IMPORTED_TARGET harfbuzz fribidi)
# ICU says where a reader sees one character (the grapheme clusters) and what each character is.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-uc)
# The sound and HTTP libraries are opened when first called (engine/core/SharedLibrary.h), so only their headers are
# taken here.
pkg_check_modules(MIXER REQUIRED SDL2_mixer)
pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
pkg_check_modules(VORBIS REQUIRED IMPORTED_TARGET vorbisfile vorbisenc vorbis ogg)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(ZIP REQUIRED IMPORTED_TARGET libzip)

find_package(GTest QUIET)
find_package(benchmark QUIET)
