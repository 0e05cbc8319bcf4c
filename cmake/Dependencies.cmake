find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(meshoptimizer REQUIRED)

pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Brotli REQUIRED IMPORTED_TARGET libbrotlidec libbrotlienc)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(VorbisEncoder REQUIRED IMPORTED_TARGET vorbisenc)
pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
                  sdl2 glesv2 egl stb bullet openal vorbisfile vorbis ogg freetype2 harfbuzz icu-uc icu-i18n libcurl libcrypto)

add_library(Navigation INTERFACE)
target_link_libraries(Navigation INTERFACE Recast Detour DetourCrowd DetourTileCache)
