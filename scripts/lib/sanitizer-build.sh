# Sourced by scripts/test-asan and scripts/fuzz: both use one clang build folder, build-asan, with
# AddressSanitizer and UndefinedBehaviorSanitizer everywhere and the fuzz targets configured in, so
# that the core is compiled with the sanitizers once for the tests and the fuzz targets.
SANITIZER_BUILD="build-asan"
SANITIZERS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"

configure_sanitizer_build() {
  cmake -S . -B "$SANITIZER_BUILD" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DTALVEN_BUILD_TESTS=ON \
    -DTALVEN_BUILD_FUZZ=ON -DCMAKE_CXX_FLAGS="$SANITIZERS" -DCMAKE_EXE_LINKER_FLAGS="$SANITIZERS" >/dev/null
}
