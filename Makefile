# Thin wrapper over CMake. `make run` and `make test` install what they need first.
BUILD ?= build
CMAKE_FLAGS ?=

PREFIX ?= $(HOME)/.local/opt/kelmora

.PHONY: deps configure build run test bench clean configure-sanitize test-sanitize fuzz install uninstall

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DKELMORA_WERROR=ON $(CMAKE_FLAGS) >/dev/null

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

# A clang build under AddressSanitizer and UndefinedBehaviorSanitizer, every test run in it;
# any finding fails. The same tree carries the libFuzzer targets (make fuzz).
SANITIZE_BUILD ?= build-sanitize
SANITIZE_FLAGS := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV := QT_QPA_PLATFORM=offscreen \
  ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
FUZZ_SECONDS ?= 60

configure-sanitize: deps
	@cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" \
	  -DKELMORA_BUILD_BENCH=OFF -DKELMORA_BUILD_FUZZ=ON -DKELMORA_WERROR=ON >/dev/null

test-sanitize: configure-sanitize
	@cmake --build $(SANITIZE_BUILD)
	@cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) ctest --output-on-failure -j2

# Runs each fuzz target for FUZZ_SECONDS seconds from its seed corpus.
fuzz: configure-sanitize
	@cmake --build $(SANITIZE_BUILD) --target fuzzers
	@$(SANITIZE_ENV) bash scripts/run-fuzzers $(SANITIZE_BUILD) $(FUZZ_SECONDS)

# A portable installation: program, libraries, help file and icon in $(PREFIX), and a
# desktop entry in the user's applications folder.
install: build
	@cmake --install $(BUILD) --prefix "$(PREFIX)"

# Removes what the last install put in place; the patient's settings file stays.
uninstall:
	@bash scripts/uninstall $(BUILD)

clean:
	@rm -rf $(BUILD)
