BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench screenshots package install check-sanitize fuzz clean

all: build

deps:
	@bash tools/install-deps.sh

# `make test` builds with warnings as errors and builds the benchmarks, each
# of which it runs once briefly; `make run` leaves both settings as they are.
WERROR ?=
BENCH ?=
configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(if $(WERROR),-DQUILLAMY_WERROR=$(WERROR)) \
	  $(if $(BENCH),-DQUILLAMY_BENCH=$(BENCH))

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/quillamy

test: WERROR = ON
test: BENCH = ON
# CTEST_ARGS picks tests for ctest (`-R tst_screenreader`, say).
CTEST_ARGS ?=
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

bench: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DQUILLAMY_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	@for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then \
	    QT_QPA_PLATFORM=$${QT_QPA_PLATFORM:-$(if $(DISPLAY),xcb,offscreen)} "$$b" --benchmark_repetitions=5 || exit 1; \
	  fi; \
	done

screenshots: build
	QT_QPA_PLATFORM=offscreen $(BUILD)/tools/quillamy_screenshots screenshots

# The Debian package, built by CPack into $(BUILD): quillamy_<version>_<arch>.deb.
package: build
	cd $(BUILD) && cpack -G DEB
	@for d in $(BUILD)/quillamy_*.deb; do echo "$$d"; dpkg-deb -I "$$d" | sed -n 's/^ \(Package\|Version\|Depends\):/  \1:/p'; done

# The same files as the package, under PREFIX (DESTDIR is honoured as well).
PREFIX ?= /usr/local
install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a folder of its own; any report fails the test it happens in. The icon
# renderer runs under the sanitizers during the build too.
SANITIZE_BUILD ?= build-asan
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
               UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
check-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLAMY_WERROR=OFF -DQUILLAMY_HARDEN=OFF \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)"
	$(SANITIZE_ENV) cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	cd $(SANITIZE_BUILD) && $(SANITIZE_ENV) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# libFuzzer programs for every text the reader types, built with clang and
# the sanitizers in their own folder, each run FUZZ_SECONDS side by side.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_CXX ?= clang++
FUZZ_FLAGS = -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
fuzz: deps
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=$(FUZZ_CXX) \
	  -DQUILLAMY_FUZZ=ON -DQUILLAMY_WERROR=OFF -DQUILLAMY_HARDEN=OFF -DCMAKE_CXX_FLAGS="$(FUZZ_FLAGS)"
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target quillamy_fuzzers
	bash tests/fuzz/run-fuzzers.sh $(abspath $(FUZZ_BUILD)) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
