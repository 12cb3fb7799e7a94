# The two everyday commands: `make run` and `make test`. Both install what the
# build needs first (scripts/setup).
BUILD_DIR ?= build
ASAN_BUILD_DIR ?= build-asan
JOBS ?= $(shell nproc)
ARGS ?=

.PHONY: all setup configure build run test test-asan bench format format-check clean

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) -- --no-print-directory

# Only the program: tests, benchmarks and the fuzz target wait for `make test`.
run: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target veltrane -- --no-print-directory
	@$(BUILD_DIR)/app/veltrane $(ARGS)

test: build
	@ctest --test-dir $(BUILD_DIR) -j $(JOBS) --output-on-failure --timeout 300

# The whole suite again, built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer in its own folder; any finding fails the test.
# ASAN_EXCLUDE is a test-name pattern left out of the run (a known finding).
test-asan: setup
	@cmake -S . -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRANE_SANITIZE=ON > /dev/null
	@cmake --build $(ASAN_BUILD_DIR) -j $(JOBS) -- --no-print-directory
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD_DIR) -j $(JOBS) --output-on-failure --timeout 600 $(if $(ASAN_EXCLUDE),-E '$(ASAN_EXCLUDE)')

# Every benchmark program to its end; one that fails, or a case that skips
# with an error, stops the run with a failure.
bench: build
	@for b in $(BUILD_DIR)/bench/bench_*; do echo "== $$b"; \
	  { $$b --benchmark_min_time=0.2 || echo "ERROR OCCURRED: $$b exited with $$?"; } 2>&1 | tee $(BUILD_DIR)/bench-last.txt; \
	  if grep -q "ERROR OCCURRED" $(BUILD_DIR)/bench-last.txt; then echo "== $$b failed"; exit 1; fi; \
	done

# The house style lives in .clang-format; `make format` applies it, CI checks it.
format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

clean:
	@rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR)
