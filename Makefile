BUILD ?= build
WERROR ?= OFF
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGW_WERROR=$(WERROR)

.PHONY: deps configure build run test screenshots bench format

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@$(BUILD)/gladwhirl

test: build
	@cd $(BUILD) && ctest --output-on-failure --timeout 300

screenshots: build
	@cmake --build $(BUILD) --target screenshots

bench: build
	@bench/run-all.sh $(BUILD)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i
