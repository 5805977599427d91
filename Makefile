# make test: install what is missing, check the house format, build with
#            sanitizers, run every test, then fuzz the object-stream reader
#            and the data-file load for 30 s each, at the same time (clang,
#            own folder).
# make run:  install what is missing, build (which stages the installation
#            folder in $(BUILD)/stage), start the update launcher from it,
#            which starts the program.
# make bench: build and run the benchmarks.

JOBS    := $(shell nproc)
BUILD   ?= build
TESTBLD ?= build-test
FUZZBLD ?= build-fuzz

.PHONY: deps build test run bench clean

deps:
	@./scripts/install-deps

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

test: deps
	./scripts/check-format
	cmake -S . -B $(TESTBLD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DFAIRVALE_SANITIZE=ON -DFAIRVALE_BENCH=OFF
	cmake --build $(TESTBLD) -j $(JOBS)
	cd $(TESTBLD) && ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(FUZZBLD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DFAIRVALE_SANITIZE=ON -DFAIRVALE_BENCH=OFF -DFAIRVALE_FUZZ=ON
	cmake --build $(FUZZBLD) -j $(JOBS) --target fuzz

run: build
	cd $(BUILD)/stage && ./fairvale-launcher

bench: build
	cmake --build $(BUILD) --target benchmarks
	for b in $(BUILD)/bench/bench_*; do "$$b"; done

clean:
	rm -rf $(BUILD) $(TESTBLD) $(FUZZBLD)
