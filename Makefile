# The front door: `make test` and `make run` are all a newcomer needs.
# Every target installs missing Debian packages first (scripts/install-deps).

FUZZ_SECONDS ?= 300
BENCH_ARGS ?=

.PHONY: all deps build test test-default test-asan test-fuzz run bench fuzz package format clean

all: build

deps:
	@scripts/install-deps

build: deps
	cmake --preset default
	cmake --build --preset default

# Everything: core, window and end-to-end tests, the core again under ASan+UBSan, and a
# short fuzzer run.
test: test-default test-asan test-fuzz

test-default: build
	ctest --preset default

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

test-fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	ctest --preset fuzz

run: build
	scripts/run-program build/default/deyroute

bench: build
	build/default/bench/route_bench $(BENCH_ARGS)
	build/default/bench/verdict_bench
	build/default/bench/dijkstra_bench $(BENCH_ARGS)
	build/default/bench/generate_bench $(BENCH_ARGS)
	build/default/bench/picture_bench $(BENCH_ARGS)
	build/default/bench/mental_map_bench
	/usr/bin/python3 bench/startup.py build/default/deyroute build/default/bench/window_floor
	/usr/bin/python3 bench/report.py build/default/deyroute
	/usr/bin/python3 bench/generate.py build/default/deyroute

fuzz: deps
	cmake --preset fuzz
	cmake --build --preset fuzz
	fuzz/run-fuzzer.sh build/fuzz/fuzz/route_fuzz fuzz/corpus/route_fuzz build/fuzz/route_fuzz-long $(FUZZ_SECONDS)
	fuzz/run-fuzzer.sh build/fuzz/fuzz/walk_fuzz fuzz/corpus/walk_fuzz build/fuzz/walk_fuzz-long $(FUZZ_SECONDS)
	fuzz/run-fuzzer.sh build/fuzz/fuzz/dijkstra_trace_fuzz fuzz/corpus/dijkstra_trace_fuzz build/fuzz/dijkstra_trace_fuzz-long $(FUZZ_SECONDS)
	fuzz/run-fuzzer.sh build/fuzz/fuzz/practice_check_fuzz fuzz/corpus/practice_check_fuzz build/fuzz/practice_check_fuzz-long $(FUZZ_SECONDS)

# The Debian package, in build/default/package/.
package: build
	cd build/default && cpack --config CPackConfig.cmake

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf build
