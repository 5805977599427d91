# make test: install what is missing, check the house format, build every
#            target with sanitizers (the benchmarks too, compiled but not
#            run), run every test, then fuzz the object-stream reader and
#            the data-file load for 30 s each, at the same time (clang, own
#            folder).
# make run:  install what is missing, build the installation folder
#            ($(BUILD)/stage: the program, the launcher, the skin's art and
#            the help collection) and nothing else, start the update
#            launcher from it, which starts the program.
# make bench: build and run the benchmarks.
# make help-pictures: repaint the help pages' pictures from the screens.

JOBS    := $(shell nproc)
# One compiler for every build: clang compiles this code in well under half
# of GCC's time, and what the tests build is what runs.
CXX_COMPILER := clang++
BUILD   ?= build
TESTBLD ?= build-test
FUZZBLD ?= build-fuzz
# The leak check of the sanitizer build leaves out what the system's own
# libraries keep until exit (see the file). The runtime's __tls_get_addr
# hook (clang 14) can take a thread's block for an old header and make the
# check's tracer fault at exit: it stays off.
LSAN_OPTIONS := suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0

.PHONY: deps configure build test run bench help-pictures clean

deps:
	@./scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS) --target installation

test: deps
	./scripts/check-format
	cmake -S . -B $(TESTBLD) -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DFAIRVALE_SANITIZE=ON -DFAIRVALE_BENCH=ON
	cmake --build $(TESTBLD) -j $(JOBS)
	cd $(TESTBLD) && LSAN_OPTIONS=$(LSAN_OPTIONS) ctest --output-on-failure -j $(JOBS)
	cmake -S . -B $(FUZZBLD) -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DFAIRVALE_SANITIZE=ON -DFAIRVALE_BENCH=OFF -DFAIRVALE_FUZZ=ON
	cmake --build $(FUZZBLD) -j $(JOBS) --target fuzz

run: build
	cd $(BUILD)/stage && ./fairvale-launcher

bench: configure
	cmake --build $(BUILD) -j $(JOBS) --target benchmarks
	for b in $(BUILD)/bench/bench_*; do \
	    if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; \
	done

help-pictures: deps
	cmake -S . -B $(TESTBLD) -G Ninja -DCMAKE_CXX_COMPILER=$(CXX_COMPILER) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DFAIRVALE_SANITIZE=ON -DFAIRVALE_BENCH=ON
	cmake --build $(TESTBLD) -j $(JOBS) --target installation
	LSAN_OPTIONS=$(LSAN_OPTIONS) cmake --build $(TESTBLD) -j $(JOBS) --target help-pictures

clean:
	rm -rf $(BUILD) $(TESTBLD) $(FUZZBLD)
