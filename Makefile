BUILD ?= build
PREFIX ?= /usr/local
WERROR ?= OFF
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_WERROR=$(WERROR)
# Tests run side by side, apart from the end-to-end runs, which take the machine one at a time.
TEST_JOBS ?= $(shell nproc)

.PHONY: deps configure build sanitize-build run test screenshots bench soak format install package \
	windows test-windows \
	web serve-web test-web

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@$(BUILD)/gladwhirl

# The non-Qt layers and their tests again under AddressSanitizer and UBSan, built with clang so
# the fuzz targets come along. Warnings are the main build's gate; this one looks for faults.
SANITIZE_BUILD ?= build-asan

sanitize-build: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
		-DCMAKE_CXX_COMPILER=clang++ -DGW_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_BUILD)

test: build sanitize-build
	@cd $(BUILD) && ctest --output-on-failure --timeout 300 -j$(TEST_JOBS)
	@cd $(SANITIZE_BUILD) && UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure --timeout 300 --label-exclude crash -j$(TEST_JOBS)

install: build
	@cmake --install $(BUILD) --prefix $(PREFIX) --strip

package: build
	@cd $(BUILD) && cpack -G DEB
	@packaging/check-package.sh $(BUILD)

screenshots: build
	@cmake --build $(BUILD) --target screenshots

bench: build
	@bench/run-all.sh $(BUILD)

# Long runs that do not fit in every test run: the store killed a thousand times; every screen
# and dialog opened a thousand times, with no growth in memory and no QML warnings.
soak: build
	@python3 tests/crash/kill_test.py $(BUILD)/tests/crash/kill_worker --kills 1000
	@QT_QPA_PLATFORM=offscreen $(BUILD)/tests/soak/ui_soak --rounds 1000 --blocks 200

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# --- Windows: cross-built here with the MinGW kit, tested under Wine --------------------------
# GW_WIN64_SDK names the kit: its folder, or its .tar.xz (unpacked into the build tree).
WIN_BUILD ?= build-win64
GW_WIN64_SDK ?= $(wildcard ../shared/toolchains/win64)
WIN_CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release -DGW_WERROR=$(WERROR)

windows: deps
	@cmake -S . -B $(WIN_BUILD) -G Ninja $(WIN_CMAKE_FLAGS) \
		-DCMAKE_TOOLCHAIN_FILE=cmake/windows/toolchain.cmake -DGW_WIN64_SDK="$(GW_WIN64_SDK)" >/dev/null
	@cmake --build $(WIN_BUILD) --target gladwhirl windows-packages

test-windows: windows
	@cmake --build $(WIN_BUILD)
	@cd $(WIN_BUILD) && ctest --output-on-failure --timeout 300 -j$(TEST_JOBS)

# The browser version, built with the WebAssembly SDK that GW_WASM_SDK names (its folder or its
# tarball) into $(WEB_BUILD)/dist, a folder any static web server can serve.
WEB_BUILD ?= build-web
WEB_PORT ?= 8080
export GW_WASM_SDK ?= $(wildcard ../shared/toolchains/wasm)

web: deps
	@scripts/build-web.sh $(WEB_BUILD)

serve-web: web
	@echo "Serving http://127.0.0.1:$(WEB_PORT)/"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/dist

# The rules, storage and app suites compiled for the page and run under Node, then the page itself.
test-web: web
	@scripts/build-web.sh $(WEB_BUILD) web-unit-tests
	@node tests/web/unit.js $(WEB_BUILD)
	@node tests/web/run.js $(WEB_BUILD)/dist
