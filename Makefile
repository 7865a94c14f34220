# Thin wrapper over CMake. `make run` and `make test` install what they need first.
BUILD ?= build
CMAKE_FLAGS ?=

.PHONY: deps configure build run test bench clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD)

run: build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Pas d'affichage : lancez « xvfb-run -a make run » ou définissez DISPLAY."; exit 1; fi
	@cd $(BUILD) && ./kelmora

test: build
	@cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j2

bench: build
	@bash scripts/run-benchmarks $(BUILD)

clean:
	@rm -rf $(BUILD)
