# The two commands a new player or tester needs: `make run` and `make test`.
PRESET ?= dev
BUILD_DIR = build/$(PRESET)
DATA_DIR ?=
RUN_ARGS ?=

.PHONY: deps configure build run test bench fuzz clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)

build: configure
	@cmake --build $(BUILD_DIR)

# The sanitizer builds check for leaks at exit; the system libraries' own are listed in
# scripts/lsan.supp.
LSAN_OPTIONS ?= suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0
export LSAN_OPTIONS

run: build
	@SDL_AUDIODRIVER=$${SDL_AUDIODRIVER:-dummy} $(BUILD_DIR)/app/kage/kage $(if $(DATA_DIR),--data-dir $(DATA_DIR)) $(RUN_ARGS)

test: PRESET = ci
test: build
	@cd build/ci && ctest --output-on-failure -j $$(nproc) --timeout 300

bench: PRESET = release
bench: build
	@for b in build/release/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

fuzz:
	@bash scripts/install-deps.sh --fuzz
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	@cmake --build build/fuzz

clean:
	rm -rf build
