# Entry points: `make run`, `make test`, `make bench`, `make sanitize`.
BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=
RUN_ARGS   ?=

# Compiler cache entries keyed by paths relative to the checkout, so any clone of the project (a CI run
# in a fresh folder included) reuses what an earlier build on this machine compiled.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps configure build run test bench soak sanitize package clean

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run.sh $(BUILD)/orrery $(RUN_ARGS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 300

bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; $$b --benchmark_min_time=0.2 || exit 1; done

# Long headless runs of every scene under random input from a fixed seed: no crash, no error line,
# flat memory (tools/soak.py; SOAK_ARGS="--frames 20000" for a shorter one).
SOAK_ARGS ?=
soak: build
	@python3 tools/soak.py --exe $(BUILD)/orrery --data assets $(SOAK_ARGS)

# Builds and runs every test under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	@cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORRERY_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	@cd build-sanitize && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ctest --output-on-failure -j $(JOBS) --timeout 600

# The desktop package (.deb) in $(BUILD)/packages: the executable, its data, fonts and licences, a desktop
# entry, an icon and AppStream metainfo; dependencies read off the executable's libraries.
package: build
	@cd $(BUILD) && cpack --config CPackConfig.cmake -B packages

clean:
	@rm -rf $(BUILD) build-sanitize
