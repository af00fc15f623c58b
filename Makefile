BUILD ?= build
PREFIX ?= /usr/local
WERROR ?= OFF
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_WERROR=$(WERROR)

.PHONY: deps configure build sanitize-build run test screenshots bench soak format install package \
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
	@cd $(BUILD) && ctest --output-on-failure --timeout 300
	@cd $(SANITIZE_BUILD) && UBSAN_OPTIONS=print_stacktrace=1 \
		ctest --output-on-failure --timeout 300 --label-exclude crash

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

test-web: web
	@node tests/web/run.js $(WEB_BUILD)/dist
